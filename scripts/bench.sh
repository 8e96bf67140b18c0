#!/usr/bin/env bash
# Builds the benchmarks and runs them all, printing the simulator's figures beside Qt's floor:
# the core alone, one event in the real window with its repaint, start-up to the first painted
# frame (off screen and on an X server), the idle process, and the web build: its core per event
# against the native core, and the size of the page's module.
#
#     scripts/bench.sh [BUILD_DIR]      (default: build; make bench runs it)
#
# The figures are only as good as the machine is quiet: the load average is printed first.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
bin=$build/bin
# shellcheck source=bench/xvfb.sh
source "$root/bench/xvfb.sh"
runtime_dir=""
finish() {
    stop_xvfb
    [[ -z $runtime_dir ]] || rm -rf "$runtime_dir"
}
trap finish EXIT
# Qt warns at every start when there is no runtime directory; a private one keeps the output
# readable.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    runtime_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$runtime_dir
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
cmake --build "$build" -j "${JOBS:-2}" --target talmun-simulator talmun-bench-core \
    talmun-bench-view talmun-bench-window talmun-bench-startup talmun-bench-events
JOBS=${JOBS:-2} "$root/scripts/build-web.sh" "$build" >/dev/null

section() { printf '\n== %s ==\n' "$1"; }
# Five repetitions of each benchmark, of which only the median is shown: steadier on a busy
# machine than a single run.
medians() {
    "$@" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
        grep -vE '_(mean|stddev|cv) '
}

section "Machine"
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores," \
    "$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
echo "$(uname -sr), Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), build type" \
    "$(grep -m1 '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt" | cut -d= -f2)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) (figures are noisy when it is near $(nproc))"

section "Core alone: one event through a recording panel (target: under 1 us)"
medians "$bin/talmun-bench-core"

section "View model and announcements of one event (target: at most 50 us)"
medians "$bin/talmun-bench-view"

section "Event with its repaint, off screen (target: well under 1 ms; BM_BareLabelChange is Qt's floor)"
QT_QPA_PLATFORM=offscreen medians "$bin/talmun-bench-window"

start_xvfb
section "Event with its repaint, on Xvfb $DISPLAY (xcb)"
QT_QPA_PLATFORM=xcb medians "$bin/talmun-bench-window"

section "Start-up, off screen (targets: <= 1.3 x the bare window's time, <= +15 MiB)"
"$bin/talmun-bench-startup" --platform offscreen

section "Start-up, on Xvfb $DISPLAY (xcb)"
"$bin/talmun-bench-startup" --platform xcb

section "Idle (target: no CPU time)"
"$root/bench/idle.sh" "$bin/talmun-simulator" 5

section "Core per event, WebAssembly in Node.js $(node --version) against native (target: at most 2 x)"
ns_per_event() { sed -n 's/.* median \([0-9.]*\) ns per event.*/\1/p'; }
native=$("$bin/talmun-bench-events")
web=$(node "$build/web/talmun-bench-events.cjs")
echo "native:      $native"
echo "WebAssembly: $web"
awk -v n="$(ns_per_event <<<"$native")" -v w="$(ns_per_event <<<"$web")" \
    'BEGIN { printf "ratio: %.2f x\n", w / n }'

section "The page's module: its code and its WebAssembly"
for file in talmun-module.mjs talmun-module.wasm; do
    echo "$file: $(stat -c %s "$build/web/$file") bytes, gzipped (-9) $(gzip -9 -c "$build/web/$file" | wc -c) bytes"
done

section "The web page in headless browsers, beside its floors (targets: load <= 1.3 x the fonts floor, longest task <= 50 ms, click <= bare + 1 ms, file <= 400 KiB)"
"$root/scripts/bench-web.sh" "$build"
