#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the project's own sources, with the
# compile_commands.json of a build configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON.
#
# Usage: scripts/clang-tidy.sh [build-dir] [files...]     (default build-qa, every source file)
# Prints the findings grouped per file and a count per check; exit status 1 when there are any,
# so that it can gate once the tree is clean. QUORVEX_TIDY_REPORT=<file> keeps the full output.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build-qa}" && pwd)
shift || true
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [[ -z "$tidy" ]]; then
    echo "clang-tidy: clang-tidy is missing (package clang-tidy)" >&2
    exit 77
fi
if [[ ! -f "$build/compile_commands.json" ]]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
fi
# The moc and rcc outputs must exist for the sources that include them. A source that does not
# compile still gets looked at (clang-tidy reports the error), so a failed build only warns.
if ! cmake --build "$build" --parallel "${QUORVEX_JOBS:-2}" >"$build/clang-tidy-build.log" 2>&1; then
    echo "clang-tidy: the build failed (see $build/clang-tidy-build.log); going on" >&2
fi

if (($#)); then
    files=("$@")
else
    # Every translation unit of ours in the compile database (not generated, not fuzz/).
    mapfile -t files < <(python3 - "$build/compile_commands.json" "$here" <<'PY'
import json, os, sys
db, root = sys.argv[1], os.path.realpath(sys.argv[2])
seen = set()
for entry in json.load(open(db)):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    rel = os.path.relpath(path, root)
    if rel.startswith("..") or rel.startswith("build") or "_autogen" in rel or rel.endswith(".c"):
        continue
    if path not in seen:
        seen.add(path)
        print(path)
PY
    )
fi

report=${QUORVEX_TIDY_REPORT:-$(mktemp "${TMPDIR:-/tmp}/quorvex-tidy.XXXXXX")}
: >"$report"
jobs=${QUORVEX_JOBS:-2}
printf '%s\n' "${files[@]}" |
    xargs -P "$jobs" -I{} sh -c '"$1" -p "$2" --quiet "$3" 2>/dev/null; true' _ "$tidy" "$build" {} >>"$report"

python3 - "$report" "$here" <<'PY'
import collections, re, sys
report, root = sys.argv[1], sys.argv[2].rstrip("/") + "/"
finding = re.compile(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*) \[([\w.,-]+)\]$")
seen, per_file, per_check = set(), collections.defaultdict(list), collections.Counter()
for line in open(report, errors="replace"):
    m = finding.match(line.rstrip("\n"))
    if not m:
        continue
    path, row, col, kind, text, check = m.groups()
    key = (path, row, col, check)
    if key in seen:  # a header's findings come once per file that includes it
        continue
    seen.add(key)
    rel = path[len(root):] if path.startswith(root) else path
    per_file[rel].append((int(row), int(col), check, text))
    per_check[check] += 1
for rel in sorted(per_file):
    print(f"== {rel} ({len(per_file[rel])})")
    for row, col, check, text in sorted(per_file[rel]):
        print(f"  {row}:{col} [{check}] {text}")
print("\n== per check")
for check, n in per_check.most_common():
    print(f"  {n:4d} {check}")
print(f"\nclang-tidy: {sum(per_check.values())} finding(s) in {len(per_file)} file(s)")
sys.exit(1 if per_check else 0)
PY
