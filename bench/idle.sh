#!/usr/bin/env bash
# Shows that the simulator does nothing between events: starts the real program on an X
# server (the one in DISPLAY, else a private Xvfb), waits for its window, lets it settle, and
# then reads the CPU time and the wake-ups of all its threads over an idle interval. It also
# lists every timer in the window and core sources.
#
#     bench/idle.sh SIMULATOR [SECONDS]
set -euo pipefail

simulator=${1:?usage: idle.sh SIMULATOR [SECONDS]}
seconds=${2:-5}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
# shellcheck source=bench/xvfb.sh
source "$here/xvfb.sh"

simulator_pid=""
finish() {
    if [[ -n $simulator_pid ]]; then
        kill "$simulator_pid" 2>/dev/null || true
        wait "$simulator_pid" 2>/dev/null || true
    fi
    stop_xvfb
}
trap finish EXIT

# Nanoseconds on a CPU (schedstat) and context switches, summed over the process's threads.
cpu_ns() {
    cat /proc/"$simulator_pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'
}
wakeups() {
    cat /proc/"$simulator_pid"/task/*/status |
        awk '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print sum }'
}

[[ -n ${DISPLAY:-} ]] || start_xvfb
QT_QPA_PLATFORM=xcb "$simulator" &
simulator_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$simulator_pid" | head -n1 || true)
if [[ -z $window ]]; then
    echo "idle: the simulator's window did not appear" >&2
    exit 1
fi
sleep 1  # the start-up's own work ends

threads=$(find /proc/"$simulator_pid"/task -mindepth 1 -maxdepth 1 | wc -l)
cpu_before=$(cpu_ns)
wakeups_before=$(wakeups)
sleep "$seconds"
cpu_after=$(cpu_ns)
wakeups_after=$(wakeups)

echo "Idle: talmun-simulator on X server $DISPLAY, ${seconds} s after its window appeared" \
    "(+1 s to settle), ${threads} threads"
awk -v ns=$((cpu_after - cpu_before)) -v s="$seconds" \
    'BEGIN { printf "  CPU time while idle: %.3f ms (%.4f %% of one core)\n", ns / 1e6, ns / 1e7 / s }'
echo "  wake-ups (context switches) while idle: $((wakeups_after - wakeups_before))"
# The control: the same counters around a few pointer moves over the window, to show that
# they do see a little work when there is some.
cpu_before=$(cpu_ns)
wakeups_before=$(wakeups)
for x in 100 200 300 400 500 600; do
    xdotool mousemove --window "$window" "$x" 300
    sleep 0.05
done
sleep 0.5
echo "  control, six pointer moves over the window: $(awk -v ns=$(($(cpu_ns) - cpu_before)) \
    'BEGIN { printf "%.3f ms", ns / 1e6 }') CPU, $(($(wakeups) - wakeups_before)) wake-ups"

timers=$(grep -rnE 'QTimer|startTimer|QBasicTimer|QTimeLine|Animation' "$root/core" "$root/window" \
    --include='*.cpp' --include='*.h' || true)
echo "  timers in core/ and window/ sources: ${timers:-none}"
