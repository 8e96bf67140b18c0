#!/usr/bin/env bash
# End-to-end run of the simulator as a user meets it: the real program on a private X server
# (Xvfb, no window manager), driven by real X pointer input (xdotool), checked on screenshots.
#
#   e2e_test.sh <talmun-simulator binary> [work dir for screenshots and logs]
#
# Walk: start-up "12.00" -> forward key "PAOf" -> forward key "dP  " -> display click (both keys)
# "--.--" -> unit label click "  bar" -> slider dragged to its right end "20.00" with both LEDs lit.
# The display is read back segment by segment, so a wrong character fails the run, not just "no
# change". Exits 0 when every check holds, 1 naming the first check that failed.

set -uo pipefail

readonly OVERALL_LIMIT_S=100

if (($# < 1 || $# > 2)); then
    echo "usage: $0 <talmun-simulator binary> [work dir]" >&2
    exit 2
fi

# The whole run is bounded: a hung X server or program ends in a failure, never in a stuck build.
# timeout signals its whole process group, so the X server and the program go down with us.
if [[ -z ${TALMUN_E2E_BOUNDED:-} ]]; then
    export TALMUN_E2E_BOUNDED=1
    exec timeout --kill-after=10 "$OVERALL_LIMIT_S" bash "$0" "$@"
fi

BIN=$(readlink -f -- "$1")
WORK=${2:-$(mktemp -d -t talmun-e2e.XXXXXX)}
SHOTS=$WORK/e2e-shots
mkdir -p "$SHOTS" || exit 2
rm -f "$SHOTS"/*.png "$SHOTS"/*.log

# ---------------------------------------------------------------------------------------------
# Window geometry, in client coordinates of the 640 x 480 client area.
readonly CLIENT_W=640 CLIENT_H=480
readonly DESIGNED_LEFT=232 DESIGNED_TOP=95
readonly LCD="373 206 201 56"
readonly LED1="377 156 12 13"
readonly LED2="560 156 12 13"
# The white window of the unit label on the front plate: the label grows and shrinks inside it.
readonly LABEL_WINDOW="410 128 128 44"
# The first columns of the label: "Einheit" starts here, the two leading blanks of "  bar" do not.
readonly LABEL_LEAD="428 136 12 32"
readonly FORWARD_KEY_CENTRE="522 329"
readonly LCD_CENTRE="473 234"
readonly LABEL_CENTRE="470 150"
# The slider (328,392 297x33) stands at 50 at start-up: its thumb is in the middle of the channel.
readonly SLIDER_THUMB="476 408"
readonly SLIDER_BEYOND_END="640 408"
# Where the pointer waits between actions: plain window ground with no hint, so no tooltip can
# appear over the controls that are photographed.
readonly POINTER_PARK="4 4"

# ---------------------------------------------------------------------------------------------
XVFB_PID=""
SIM_PID=""
RUNTIME_DIR=""
ORIGIN_X=0 ORIGIN_Y=0
CHECKS=0

log() { printf '[e2e %3ds] %s\n' "$SECONDS" "$*"; }

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    if [[ -s $SHOTS/simulator.log ]]; then
        echo "--- simulator output (last lines) ---" >&2
        tail -n 20 "$SHOTS/simulator.log" >&2
    fi
    echo "screenshots and logs: $SHOTS" >&2
    exit 1
}

pass() {
    CHECKS=$((CHECKS + 1))
    log "ok: $*"
}

# A child that has exited but is not yet reaped still answers kill -0: look at its state instead.
is_running() {
    local pid=$1 state
    [[ -r /proc/$pid/stat ]] || return 1
    state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1)
    [[ -n $state && $state != Z && $state != X ]]
}

stop_process() {
    local pid=$1 i
    [[ -n $pid ]] || return 0
    if is_running "$pid"; then
        kill -TERM "$pid" 2>/dev/null
        for ((i = 0; i < 50; i++)); do
            is_running "$pid" || break
            sleep 0.1
        done
        if is_running "$pid"; then
            kill -KILL "$pid" 2>/dev/null
        fi
    fi
    wait "$pid" 2>/dev/null
    return 0
}

cleanup() {
    local rc=$?
    stop_process "$SIM_PID"
    stop_process "$XVFB_PID"
    [[ -n $RUNTIME_DIR ]] && rm -rf -- "$RUNTIME_DIR"
    exit "$rc"
}
trap cleanup EXIT
trap 'fail "stopped by a signal (overall limit ${OVERALL_LIMIT_S}s reached or interrupted)"' TERM INT HUP

# ---------------------------------------------------------------------------------------------
# X server and program.

start_x_server() {
    local number_file=$SHOTS/display-number i
    : >"$number_file"
    # -displayfd: the server picks a free display number itself and writes it once it accepts
    # connections, so parallel runs and other servers on this machine never collide.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp \
        3>"$number_file" >"$SHOTS/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for ((i = 0; i < 100; i++)); do
        [[ -s $number_file ]] && break
        is_running "$XVFB_PID" || fail "X server: Xvfb exited at start-up (see $SHOTS/xvfb.log)"
        sleep 0.1
    done
    [[ -s $number_file ]] || fail "X server: Xvfb reported no display within 10 s"
    DISPLAY=":$(head -n1 "$number_file" | tr -dc 0-9)"
    export DISPLAY
    # The server has named its display; on a loaded machine a client may still be turned away
    # for a moment, so the program starts only once a client has been let in.
    for ((i = 0; i < 100; i++)); do
        timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 && break
        is_running "$XVFB_PID" || fail "X server: Xvfb exited at start-up (see $SHOTS/xvfb.log)"
        sleep 0.1
    done
    timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 ||
        fail "X server: display $DISPLAY accepts no client within 10 s"
    log "Xvfb pid $XVFB_PID on display $DISPLAY"
}

start_simulator() {
    RUNTIME_DIR=$(mktemp -d -t talmun-e2e-runtime.XXXXXX)
    chmod 700 "$RUNTIME_DIR"
    # The program as a user starts it, on the X server above whatever the caller's session is.
    env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$RUNTIME_DIR" \
        "$BIN" --device-only >"$SHOTS/simulator.log" 2>&1 &
    SIM_PID=$!
    log "simulator pid $SIM_PID: $BIN"
}

require_simulator() {
    is_running "$SIM_PID" || fail "$1: the simulator is no longer running"
}

find_window() {
    local id="" i
    for ((i = 0; i < 100; i++)); do
        require_simulator "start-up"
        id=$(timeout 5 xdotool search --onlyvisible --name '^Korvex / Talmun Simulator$' 2>/dev/null |
            head -n1)
        [[ -n $id ]] && break
        sleep 0.2
    done
    [[ -n $id ]] || fail "start-up: no visible window titled \"Korvex / Talmun Simulator\" within 20 s"
    local info width height
    info=$(timeout 5 xwininfo -id "$id") || fail "start-up: xwininfo could not read window $id"
    ORIGIN_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    ORIGIN_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    log "window $id: client area ${width}x${height} at ($ORIGIN_X,$ORIGIN_Y)"
    [[ $width == "$CLIENT_W" && $height == "$CLIENT_H" ]] ||
        fail "window size: client area is ${width}x${height}, expected ${CLIENT_W}x${CLIENT_H}"
    pass "window found, client area ${CLIENT_W}x${CLIENT_H}"
    # No window manager here, so no frame: the outer corner is the client's corner.
    [[ $ORIGIN_X == "$DESIGNED_LEFT" && $ORIGIN_Y == "$DESIGNED_TOP" ]] ||
        fail "window placement: at ($ORIGIN_X,$ORIGIN_Y), expected ($DESIGNED_LEFT,$DESIGNED_TOP)"
    pass "window placed at ($DESIGNED_LEFT,$DESIGNED_TOP)"
}

# ---------------------------------------------------------------------------------------------
# Screenshots and pixels. Regions are "x y w h" in client coordinates.

capture() {
    timeout 10 import -window root -crop "${CLIENT_W}x${CLIENT_H}+${ORIGIN_X}+${ORIGIN_Y}" +repage \
        "png24:$1" 2>>"$SHOTS/import.log" || fail "screenshot: import failed (see $SHOTS/import.log)"
}

crop_args() {
    local x y w h
    read -r x y w h <<<"$1"
    printf '%s' "${w}x${h}+${x}+${y}"
}

digest() {
    convert "$1" -crop "$(crop_args "$2")" +repage -alpha off -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# One line "x y r g b" per pixel of the region, x and y relative to the region.
pixels() {
    local width
    read -r _ _ width _ <<<"$2"
    convert "$1" -crop "$(crop_args "$2")" +repage -alpha off -depth 8 rgb:- | od -An -v -tu1 -w3 |
        awk -v w="$width" '{ print (NR - 1) % w, int((NR - 1) / w), $1, $2, $3 }'
}

# Colour classes wide enough to take any rendering of the plain colours, narrow enough that
# antialiased edges (blends with the ground) never count.
readonly AWK_CLASSES='
function is_class(c, r, g, b) {
    if (c == "red") return r >= 200 && g <= 80 && b <= 80
    if (c == "green") return g >= 200 && r <= 80 && b <= 80
    if (c == "yellow") return r >= 200 && g >= 200 && b <= 80
    if (c == "olive") return r >= 96 && r <= 170 && g >= 96 && g <= 170 && b <= 60
    if (c == "dark") return r <= 96 && g <= 96 && b <= 96
    if (c == "lcdgrey") return r >= 190 && r <= 210 && g >= 190 && g <= 210 && b >= 190 && b <= 210
    return 0
}'

count_class() { # file region class
    pixels "$1" "$2" | awk -v c="$3" "$AWK_CLASSES"'
        is_class(c, $3, $4, $5) { n++ } END { print n + 0 }'
}

pointer_to() { # client x y
    local x y
    read -r x y <<<"$1"
    timeout 10 xdotool mousemove --sync $((ORIGIN_X + x)) $((ORIGIN_Y + y)) ||
        fail "input: xdotool could not move the pointer to ($x,$y)"
}

click_at() { # client x y, what
    local x y
    read -r x y <<<"$1"
    timeout 10 xdotool mousemove --sync $((ORIGIN_X + x)) $((ORIGIN_Y + y)) click 1 ||
        fail "$2: xdotool could not click at ($x,$y)"
    pointer_to "$POINTER_PARK"
}

drag() { # client from, client to, what
    local x0 y0 x1 y1
    read -r x0 y0 <<<"$1"
    read -r x1 y1 <<<"$2"
    timeout 10 xdotool mousemove --sync $((ORIGIN_X + x0)) $((ORIGIN_Y + y0)) mousedown 1 \
        mousemove --sync $(((ORIGIN_X + x0 + ORIGIN_X + x1) / 2)) $((ORIGIN_Y + y1)) \
        mousemove --sync $((ORIGIN_X + x1)) $((ORIGIN_Y + y1)) mouseup 1 ||
        fail "$3: xdotool could not drag from ($x0,$y0) to ($x1,$y1)"
    pointer_to "$POINTER_PARK"
}

# Polls until the region differs from `before` and two captures in a row agree, so the shot is
# never taken halfway through a repaint. Leaves the last capture in `shot`.
wait_for_change() { # shot region before what
    local shot=$1 region=$2 before=$3 what=$4 previous="" now deadline=$((SECONDS + 10))
    while ((SECONDS < deadline)); do
        require_simulator "$what"
        capture "$shot"
        now=$(digest "$shot" "$region")
        [[ $now != "$before" && $now == "$previous" ]] && return 0
        previous=$now
        sleep 0.1
    done
    fail "$what: the region ($region) did not change within 10 s"
}

# Start-up is done when the display shows lit segments and the whole client area holds still.
wait_for_first_frame() { # shot
    local shot=$1 previous="" now deadline=$((SECONDS + 15))
    while ((SECONDS < deadline)); do
        require_simulator "start-up"
        capture "$shot"
        now=$(digest "$shot" "0 0 $CLIENT_W $CLIENT_H")
        if [[ $now == "$previous" ]] && (($(count_class "$shot" "$LCD" red) > 0)); then
            return 0
        fi
        previous=$now
        sleep 0.3
    done
    fail "start-up: the window did not settle with lit display segments within 15 s"
}

# ---------------------------------------------------------------------------------------------
# Reading the four-digit display.
#
# The cell layout is measured, not assumed: "--.--" lights exactly the four middle bars, whose
# column runs give each cell's horizontal extent and whose rows give the middle band. Around
# them each segment gets a probe zone: a, g, d in the inner half of the cell above, on and below
# the band; f, e left and b, c right of the bar, between the band and the top or bottom; the
# decimal point in the middle third of the gap in front of the cell, at the bottom.

LCD_RUNS=""
LCD_BAND=""

measure_display_layout() { # shot of "--.--"
    local measured
    measured=$(pixels "$1" "$LCD" | awk -v h="${LCD##* }" "$AWK_CLASSES"'
        is_class("red", $3, $4, $5) && $2 >= h / 4 && $2 <= 3 * h / 4 {
            lit[$1] = 1
            if (top == "" || $2 < top) top = $2
            if ($2 > bottom) bottom = $2
        }
        END {
            for (x = 0; x <= 1000; x++) {
                if ((x in lit) && !((x - 1) in lit)) start = x
                if ((x in lit) && !((x + 1) in lit)) runs = runs sprintf("%s%d:%d", runs == "" ? "" : " ", start, x)
            }
            printf "%s|%s %s\n", runs, top, bottom
        }')
    LCD_RUNS=${measured%%|*}
    LCD_BAND=${measured#*|}
    local -a runs
    read -r -a runs <<<"$LCD_RUNS"
    ((${#runs[@]} == 4)) ||
        fail "display click: expected four minus signs, found ${#runs[@]} bars in the middle band ($LCD_RUNS)"
    local run
    for run in "${runs[@]}"; do
        ((${run#*:} - ${run%%:*} >= 6)) || fail "display click: bar $run is too short for a minus sign"
    done
    log "display layout: bars at columns $LCD_RUNS, middle band rows $LCD_BAND"
}

# Prints the display as cells of lit segments, a "." before a cell whose point is lit:
# "12.00" reads "[bc][abdeg].[abcdef][abcdef]". A zone with only a pixel or two of red is "?".
read_display() { # shot
    local top bottom
    read -r top bottom <<<"$LCD_BAND"
    pixels "$1" "$LCD" | awk -v runs="$LCD_RUNS" -v gy0="$top" -v gy1="$bottom" -v h="${LCD##* }" \
        "$AWK_CLASSES"'
        function zone(k, s, xa, xb, ya, yb) { zx0[k, s] = xa; zx1[k, s] = xb; zy0[k, s] = ya; zy1[k, s] = yb }
        BEGIN {
            n = split(runs, rr, " ")
            for (k = 1; k <= n; k++) { split(rr[k], p, ":"); x0[k] = p[1]; x1[k] = p[2] }
            upperTop = int(gy0 / 3); upperBottom = gy0 - 3
            lowerTop = gy1 + 3; lowerBottom = gy1 + int((h - 1 - gy1) * 2 / 3)
            pointTop = gy1 + int((h - 1 - gy1) * 3 / 4)
            for (k = 1; k <= n; k++) {
                w = x1[k] - x0[k] + 1
                innerLeft = x0[k] + int(w / 4); innerRight = x1[k] - int(w / 4)
                gapBefore = (k > 1) ? x0[k] - x1[k - 1] : x0[2] - x1[1]
                gapAfter = (k < n) ? x0[k + 1] - x1[k] : x0[n] - x1[n - 1]
                leftEdge = x0[k] - int(gapBefore / 2) + 1; rightEdge = x1[k] + int(gapAfter / 2)
                zone(k, "a", innerLeft, innerRight, 0, upperBottom)
                zone(k, "b", x1[k] - int(w / 6), rightEdge, upperTop, upperBottom)
                zone(k, "c", x1[k] - int(w / 6), rightEdge, lowerTop, lowerBottom)
                zone(k, "d", innerLeft, innerRight, lowerTop, h - 1)
                zone(k, "e", leftEdge, x0[k] + int(w / 6), lowerTop, lowerBottom)
                zone(k, "f", leftEdge, x0[k] + int(w / 6), upperTop, upperBottom)
                zone(k, "g", innerLeft, innerRight, gy0, gy1)
                zone(k, ".", x0[k] - gapBefore + int(gapBefore / 3), x0[k] - int(gapBefore / 3), pointTop, h - 1)
            }
            split("a b c d e f g .", segments, " ")
        }
        is_class("red", $3, $4, $5) {
            for (k = 1; k <= n; k++)
                for (i = 1; i <= 8; i++) {
                    s = segments[i]
                    if ($1 >= zx0[k, s] && $1 <= zx1[k, s] && $2 >= zy0[k, s] && $2 <= zy1[k, s]) count[k, s]++
                }
        }
        function state(k, s) { return count[k, s] >= 3 ? s : (count[k, s] > 0 ? "?" : "") }
        END {
            for (k = 1; k <= n; k++) {
                cell = ""
                for (i = 1; i <= 7; i++) cell = cell state(k, segments[i])
                printf "%s[%s]", state(k, "."), cell
            }
            print ""
        }'
}

# What the display must show for a text: the characters this walk meets, upper-cased, a "." lighting
# the point in front of the next cell, right-aligned in four cells.
declare -A SEGMENTS=(
    [0]=abcdef [1]=bc [2]=abdeg [A]=abcefg [D]=bcdeg [F]=aefg [O]=cdeg [P]=abefg [-]=g [' ']=""
)
expected_display() { # text
    local text=${1^^} cells=() points=() point="" ch i
    for ((i = 0; i < ${#text}; i++)); do
        ch=${text:i:1}
        if [[ $ch == . ]]; then
            point=.
        else
            cells+=("[${SEGMENTS[$ch]}]")
            points+=("$point")
            point=""
        fi
    done
    while ((${#cells[@]} < 4)); do
        cells=("[]" "${cells[@]}")
        points=("" "${points[@]}")
    done
    for ((i = 0; i < 4; i++)); do printf '%s%s' "${points[i]}" "${cells[i]}"; done
    echo
}

check_display() { # shot text what
    local want got
    want=$(expected_display "$2")
    got=$(read_display "$1")
    [[ $got == "$want" ]] ||
        fail "$3: display should show \"$2\" = $want, reads $got (shot $(basename "$1"))"
    pass "$3: display shows \"$2\" ($got)"
}

# Only the middle band is lit, besides the decimal points at the bottom: no other segment glows.
check_only_middle_band() { # shot what
    local top bottom stray
    read -r top bottom <<<"$LCD_BAND"
    stray=$(pixels "$1" "$LCD" | awk -v gy0="$top" -v gy1="$bottom" -v h="${LCD##* }" "$AWK_CLASSES"'
        is_class("red", $3, $4, $5) && ($2 < gy0 || $2 > gy1) && $2 < gy1 + (h - 1 - gy1) * 3 / 4 { n++ }
        END { print n + 0 }')
    ((stray == 0)) || fail "$2: $stray red pixels outside the middle band (only minus signs may be lit)"
    pass "$2: only the middle bars (and the point) are lit"
}

check_at_least() { # shot region class minimum what
    local n
    n=$(count_class "$1" "$2" "$3")
    ((n >= $4)) || fail "$5: $n $3 pixels in ($2), expected at least $4"
    pass "$5 ($n $3 pixels)"
}

check_at_most() { # shot region class maximum what
    local n
    n=$(count_class "$1" "$2" "$3")
    ((n <= $4)) || fail "$5: $n $3 pixels in ($2), expected at most $4"
    pass "$5 ($n $3 pixels)"
}

# ---------------------------------------------------------------------------------------------

main() {
    for tool in Xvfb xdotool xwininfo import convert od md5sum timeout; do
        command -v "$tool" >/dev/null || fail "set-up: $tool is not installed"
    done
    [[ -x $BIN ]] || fail "set-up: $BIN is not an executable"

    start_x_server
    start_simulator
    find_window
    pointer_to "$POINTER_PARK"

    local start=$SHOTS/00-start.png forward1=$SHOTS/01-forward.png forward2=$SHOTS/02-forward.png
    local both=$SHOTS/03-display.png unit=$SHOTS/04-unit-label.png slider=$SHOTS/05-slider.png

    wait_for_first_frame "$start"
    log "first frame after ${SECONDS}s"
    check_at_least "$start" "$LED1" green 30 "start-up: LED1 lit green"
    check_at_most "$start" "$LED2" yellow 8 "start-up: LED2 not lit"
    check_at_least "$start" "$LED2" olive 30 "start-up: LED2 shows its dark yellow-olive"
    check_at_least "$start" "$LCD" lcdgrey 5000 "start-up: display ground is grey"
    check_at_least "$start" "$LCD" red 200 "start-up: display has lit red segments"
    check_at_least "$start" "$LABEL_LEAD" dark 20 "start-up: unit label text begins at its left edge"

    click_at "$FORWARD_KEY_CENTRE" "forward key, 1st click"
    wait_for_change "$forward1" "$LCD" "$(digest "$start" "$LCD")" "forward key, 1st click"
    pass "forward key, 1st click: display changed"

    click_at "$FORWARD_KEY_CENTRE" "forward key, 2nd click"
    wait_for_change "$forward2" "$LCD" "$(digest "$forward1" "$LCD")" "forward key, 2nd click"
    pass "forward key, 2nd click: display changed"

    click_at "$LCD_CENTRE" "display click"
    wait_for_change "$both" "$LCD" "$(digest "$forward2" "$LCD")" "display click"
    pass "display click: display changed"

    measure_display_layout "$both"
    check_only_middle_band "$both" "display click"
    check_display "$start" "12.00" "start-up"
    check_display "$forward1" "PAOf" "forward key, 1st click"
    check_display "$forward2" "dP  " "forward key, 2nd click"
    check_display "$both" "--.--" "display click"

    click_at "$LABEL_CENTRE" "unit label click"
    wait_for_change "$unit" "$LABEL_WINDOW" "$(digest "$both" "$LABEL_WINDOW")" "unit label click"
    pass "unit label click: label changed"
    check_at_most "$unit" "$LABEL_LEAD" dark 0 "unit label click: two leading blanks now"
    check_at_least "$unit" "$LABEL_WINDOW" dark 40 "unit label click: a unit text is shown"
    [[ $(digest "$unit" "$LCD") == "$(digest "$both" "$LCD")" ]] ||
        fail "unit label click: the display changed, but the label is the window's alone"
    pass "unit label click: display unchanged"

    drag "$SLIDER_THUMB" "$SLIDER_BEYOND_END" "slider drag"
    wait_for_change "$slider" "$LCD" "$(digest "$unit" "$LCD")" "slider drag"
    check_display "$slider" "20.00" "slider dragged to 100"
    check_at_least "$slider" "$LED1" green 30 "slider dragged to 100: LED1 lit green"
    check_at_least "$slider" "$LED2" yellow 30 "slider dragged to 100: LED2 lit yellow"

    require_simulator "end of walk"
    log "PASS: $CHECKS checks in ${SECONDS}s; screenshots in $SHOTS"
}

main
