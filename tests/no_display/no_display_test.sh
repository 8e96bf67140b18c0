#!/usr/bin/env bash
# Starts the simulator where no display can be opened and checks what the user gets: exactly
# one line on standard error that says so and how to start it, nothing on standard output,
# exit status 1, and no trace of Qt's own abort. Then asks it, there, for its usage and its
# version, which need no display, and gives it an unknown option, which opens nothing.
#
#   no_display_test.sh <talmun-simulator binary>
set -uo pipefail

if (($# != 1)); then
    echo "usage: $0 <talmun-simulator binary>" >&2
    exit 2
fi
readonly BIN=$(readlink -f -- "$1")
readonly WANTED='^talmun-simulator: no display could be opened; .*desktop.*Xvfb'

# An X display number that no server on this machine holds, so connecting to it must fail.
free_display() {
    local n
    for ((n = 4711; n < 4800; n++)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { echo ":$n"; return; }
    done
    echo "no free display number" >&2
    exit 2
}

# What, then the environment changes the program starts with (env arguments).
cases=(
    "no DISPLAY, X11 asked for|-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"
    "no DISPLAY, no platform asked for|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
    "an X server that cannot be reached|-u WAYLAND_DISPLAY DISPLAY=$(free_display) QT_QPA_PLATFORM=xcb"
    "a platform plugin that is missing|QT_QPA_PLATFORM=no-such-platform"
)

work=$(mktemp -d "${TMPDIR:-/tmp}/talmun-no-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $1: $2" >&2
    failures=$((failures + 1))
}

for entry in "${cases[@]}"; do
    what=${entry%%|*}
    read -r -a changes <<<"${entry#*|}"
    # A core dump, were there one, lands in the work directory, not in the caller's.
    (cd "$work" && ulimit -c 0 && timeout 20 env "${changes[@]}" "$BIN" >"$work/out" 2>"$work/err")
    status=$?
    lines=$(wc -l <"$work/err")
    if ((status != 1)); then
        fail "$what" "exit status $status, expected 1"
    elif [[ -s $work/out ]]; then
        fail "$what" "wrote to standard output: $(head -c 200 "$work/out")"
    elif ((lines != 1)); then
        fail "$what" "$lines lines on standard error, expected one: $(head -c 400 "$work/err")"
    elif ! grep -Eq "$WANTED" "$work/err"; then
        fail "$what" "unclear message: $(cat "$work/err")"
    else
        echo "ok: $what: $(cat "$work/err")"
    fi
done
# Whether the file is empty (pattern "") or, its lines joined by blanks, matches the pattern.
matches() {
    if [[ -z $2 ]]; then [[ ! -s $1 ]]; else tr '\n' ' ' <"$1" | grep -Eq "$2"; fi
}

# What is asked, the expected exit status, the pattern of standard output and the pattern
# of standard error ("" for empty), each output read as a whole.
answers=(
    "--help|0|^Usage: talmun-simulator .*--version|"
    "--version|0|^talmun-simulator [0-9]+\\.[0-9]+\\.[0-9]+ \$|"
    "--no-such-option|2||^talmun-simulator: unknown option \"--no-such-option\""
)
for entry in "${answers[@]}"; do
    IFS='|' read -r argument wanted_status wanted_out wanted_err <<<"$entry"
    what="$argument without a display"
    (cd "$work" && ulimit -c 0 && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb "$BIN" "$argument" >"$work/out" 2>"$work/err")
    status=$?
    if ((status != wanted_status)); then
        fail "$what" "exit status $status, expected $wanted_status: $(head -c 400 "$work/err")"
    elif ! matches "$work/out" "$wanted_out"; then
        fail "$what" "standard output: $(head -c 400 "$work/out")"
    elif ! matches "$work/err" "$wanted_err" || (($(wc -l <"$work/err") > 1)); then
        fail "$what" "standard error: $(head -c 400 "$work/err")"
    else
        echo "ok: $what: $(cat "$work/out" "$work/err" | head -n 1)"
    fi
done
exit $((failures > 0))
