#!/bin/bash
# Installs the build tree into a fresh prefix and checks what a desktop needs of it: exactly
# the listed files, icons of the size their directory names, a desktop entry whose program and
# icon are there, metadata that fits the desktop entry, and a program that starts from there.
#   check_install.sh BUILD_DIR EXPECTED_FILES
set -euo pipefail
build=$1
expected=$2
app_id=com.korvex.TalmunSimulator

prefix=$(mktemp -d "${TMPDIR:-/tmp}/talmun-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
wanted=$(grep -v -e '^#' -e '^$' "$expected" | sort)
diff -u <(echo "$wanted") <(echo "$installed") || fail "installed files differ from $expected"

[ -x "$prefix/bin/talmun-simulator" ] || fail "bin/talmun-simulator is not executable"

for icon in "$prefix"/share/icons/hicolor/*/apps/"$app_id".png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file -b "$icon" | grep -q "PNG image data, ${size/x/ x }," ||
        fail "$icon is not a PNG of $size: $(file -b "$icon")"
done

desktop=$prefix/share/applications/$app_id.desktop
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(entry Exec)" ] || fail "Exec=$(entry Exec) is not an installed program"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon=$(entry Icon) does not name the installed icon"

appstreamcli validate-tree --no-net "$prefix" || fail "the installed AppStream metadata"

# No command line: the program runs until its window is closed. Still running after a few
# seconds off screen means it found everything it needs outside the build tree.
status=0
QT_QPA_PLATFORM=offscreen timeout -k 2 3 "$prefix/bin/talmun-simulator" || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended by itself with status $status"
echo "installed and checked: $(echo "$installed" | wc -l) files"
