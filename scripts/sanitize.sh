#!/usr/bin/env bash
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer (and LeakSanitizer, which
# comes with ASan) in build-asan and runs the whole CTest suite there, offscreen.
#
# Usage: scripts/sanitize.sh [build-dir]     (default: build-asan next to this script's folder)
#   env CTEST_ARGS="-R tst_configline"        run only some tests
#
# Every report is fatal to the process that raised it. A report from a child process (the board
# simulator, a program a test starts) need not fail its test, so ASan and LSan also write each
# report to a file under <build-dir>/sanitizer-reports, and any file there fails the run. UBSan
# ignores its log_path when it shares the process with ASan, so its reports ("runtime error:")
# are looked for in the output CTest keeps of every test (Testing/Temporary/LastTest.log).
# Exit status: 0 clean, 1 a test failed or a report was found.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-asan"}
jobs=${QUORVEX_JOBS:-2}

started=$(date +%s)

if [[ ! -f "$build/build.ninja" ]]; then
    # -O1 keeps the stacks readable while the suite still runs at a usable speed.
    cmake -S "$here" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
        -DQUORVEX_SANITIZE=ON \
        -DQUORVEX_BUILD_TESTS=ON
fi
cmake --build "$build" --parallel "$jobs"
built=$(date +%s)

reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"

supp="$here/sanitizers"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1:strict_string_checks=1:log_path=$reports/asan:log_exe_name=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1:suppressions=$supp/ubsan.supp"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

status=0
(cd "$build" && ctest --output-on-failure --timeout 600 -j"$jobs" ${CTEST_ARGS:-}) || status=$?
finished=$(date +%s)

shopt -s nullglob
found=("$reports"/*)
if grep -n -E 'runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer' \
    "$build/Testing/Temporary/LastTest.log" >"$reports/from-test-output" 2>/dev/null; then
    found+=("$reports/from-test-output")
fi
if ((${#found[@]})); then
    echo "sanitize: ${#found[@]} sanitizer report(s):" >&2
    for report in "${found[@]}"; do
        echo "---- $(basename "$report")" >&2
        cat "$report" >&2
    done
    status=1
fi

echo "sanitize: build $((built - started)) s, tests $((finished - built)) s"
if ((status)); then
    echo "sanitize: FAILED" >&2
    exit 1
fi
echo "sanitize: clean"
