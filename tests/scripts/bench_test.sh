#!/usr/bin/env bash
# The benchmarks' script says how to use it, and refuses what it cannot run, before it builds anything. It runs here as
# a copy, beside a build script that only leaves a mark.
# usage: tests/scripts/bench_test.sh SOURCE_FOLDER
set -euo pipefail

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/scripts" "$copy/benchmarks"
cp "$1/scripts/bench" "$copy/scripts/"
touch "$copy/benchmarks/frame_bench.cpp" "$copy/benchmarks/gui_bench.cpp"
printf '#!/bin/sh\ntouch "$(dirname "$0")/../built"\n' >"$copy/scripts/build"
chmod +x "$copy/scripts/build"

fail() { echo "FAILED: $*" >&2 && exit 1; }
built() { [[ -e $copy/built ]]; }

for asked in --help -h; do
    help=$("$copy/scripts/bench" $asked) || fail "$asked ends in an error"
    grep -q '^usage: scripts/bench \[NAME_bench...\]$' <<<"$help" || fail "$asked gives no usage: $help"
    grep -q 'frame_bench gui_bench' <<<"$help" || fail "$asked names no benchmarks: $help"
done
for wrong in --fast no_such_bench; do
    if "$copy/scripts/bench" $wrong 2>/dev/null; then fail "$wrong is taken"; fi
done
built && fail "it built something"

# A name that is a benchmark is built.
"$copy/scripts/bench" gui_bench >/dev/null 2>&1 || true
built || fail "a benchmark was not built"
echo "passed"
