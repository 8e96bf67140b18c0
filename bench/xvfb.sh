# shellcheck shell=bash
# Sourced by the benchmark scripts: start_xvfb starts a private X server on a free display
# number and exports DISPLAY; stop_xvfb ends it. The server picks its own number
# (-displayfd), so several developers' servers never collide.
xvfb_pid=""

start_xvfb() {
    local numberfile
    numberfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $numberfile ]] && break
        sleep 0.05
    done
    if [[ ! -s $numberfile ]]; then
        echo "Xvfb did not start" >&2
        rm -f "$numberfile"
        return 1
    fi
    DISPLAY=":$(head -n1 "$numberfile")"
    export DISPLAY
    rm -f "$numberfile"
}

stop_xvfb() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
