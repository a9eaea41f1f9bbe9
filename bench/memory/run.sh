#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the program with its main window shown, against a bare Qt
# Widgets window of the same size. The measuring is shared with the start-up figures.
# Usage: bench/memory/run.sh [--build DIR] [--runs N] [--settle-ms N]
exec "$(dirname "$0")/../startup/run.py" --what memory "$@"
