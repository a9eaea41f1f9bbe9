#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, with clang) in build-fuzz and runs each one for a while,
# starting from the committed seed corpus. A crash, a sanitizer report or a failed property
# stops that target and fails the script; the input is kept in <build-dir>/findings/<target>/.
#
# Usage: scripts/fuzz.sh [seconds-per-target] [build-dir]    (default 60 s, build-fuzz)
#   CI runs a short pass:  scripts/fuzz.sh 5
#   env FUZZ_TARGETS="fuzz_parseint fuzz_localefloat"   only these targets
#
# The corpus grows in a scratch copy, so the committed one stays small; to fold new coverage
# back into it, merge by hand:  build-fuzz/<target> -merge=1 fuzz/corpus/<target> <scratch dir>
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-"$here/build-fuzz"}
jobs=${QUORVEX_JOBS:-2}

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing (packages clang, libclang-rt-14-dev)" >&2
    exit 77
fi

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$jobs"

targets=(${FUZZ_TARGETS:-fuzz_configline fuzz_parseint fuzz_portlist fuzz_readbuffer fuzz_localefloat fuzz_settingsfile})

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

failed=()
printf '%-18s %8s %10s %8s %s\n' target seconds runs corpus result
for target in "${targets[@]}"; do
    corpus="$scratch/$target"
    findings="$build/findings/$target"
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings"
    cp "$here/fuzz/corpus/$target"/* "$corpus/"
    log="$build/findings/$target.log"
    status=0
    # One job: the two cores are shared with everything else the machine is doing.
    "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    files=$(find "$corpus" -type f | wc -l)
    if ((status)); then
        result="FAILED (exit $status)"
        failed+=("$target")
    else
        result=ok
    fi
    printf '%-18s %8s %10s %8s %s\n' "$target" "$seconds" "${runs:-?}" "$files" "$result"
done

if ((${#failed[@]})); then
    for target in "${failed[@]}"; do
        echo "---- $target (log: $build/findings/$target.log)" >&2
        grep -E 'property failed|ERROR: |SUMMARY|Test unit written' "$build/findings/$target.log" >&2 || true
        for crash in "$build/findings/$target"/*; do
            [[ -f "$crash" ]] && echo "input (hex): $(od -An -tx1 -v "$crash" | tr -d ' \n')" >&2
        done
    done
    echo "fuzz: FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "fuzz: no findings"
