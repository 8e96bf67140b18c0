# shellcheck shell=bash
# Sourced by the package's checks: builds the Debian package from the build tree into a
# directory of its own, removed when the check ends.
#   build_deb BUILD_DIR VERSION      sets deb to the package's path
build_deb() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/talmun-deb.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    cpack --config "$1/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; exit 1; }
    deb=$work/talmun-simulator_${2}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || { echo "FAIL: no $(basename "$deb") in: $(ls "$work")" >&2; exit 1; }
}
