#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite offscreen; then the Windows-only
# code, cross-built with MinGW and run under Wine; then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzzing pass.
# Usage: scripts/test.sh [--quick]     --quick: without the sanitizer build and the fuzzing
# The last line is CTest's summary; the two lines "N passed, N failed" before it are Wine's (the
# Windows-only code, then the whole Windows program).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
quick=0
[[ "${1:-}" == "--quick" ]] && quick=1

"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build"

export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd "$here/build" && ctest --output-on-failure --timeout 300 -j2) | tee "$log"
summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)

echo
echo "== the Windows-only code under Wine =="
wine_status=0
wine_summary=$("$here/scripts/wine-check.sh") || wine_status=$?
wine_summary=${wine_summary:-"0 passed, 1 failed"}
echo "$wine_summary"

echo
echo "== the Windows program, cross-built with MinGW, under Wine =="
# CI keeps the prebuilt Qt for MinGW beside the clone; --quick never builds one from source.
export QUORVEX_QT_ARCHIVE=${QUORVEX_QT_ARCHIVE:-"$here/../shared/deps/qt6-mingw-6.4.2-static.tar.xz"}
app_args=()
((quick)) && app_args+=(--quick)
app_status=0
app_summary=$("$here/scripts/wine-app-check.sh" "${app_args[@]}") || app_status=$?
app_summary=${app_summary:-"0 passed, 1 failed"}
echo "$app_summary"

if ((quick == 0)); then
    echo
    echo "== the suite again under AddressSanitizer and UndefinedBehaviorSanitizer =="
    "$here/scripts/sanitize.sh" "$here/build-asan"
    echo
    echo "== short fuzzing pass =="
    "$here/scripts/fuzz.sh" "${QUORVEX_FUZZ_SECONDS:-5}" "$here/build-fuzz"
fi

echo
echo "Windows-only code under Wine:"
echo "$wine_summary"
echo "The Windows program under Wine:"
echo "$app_summary"
echo "$summary"
((app_status == 0)) || exit "$app_status"
exit "$wine_status"
