#!/bin/bash
# Installs the build tree into a fresh prefix and checks what a desktop needs of it: exactly
# the listed files (those of the web build when it has been built), programs executable and the
# rest not, a man page for each program that names all its options, icons of the size their
# directory names, valid desktop entries whose programs, page and icon are there, metadata
# that fits the desktop entry, and programs that run from there.
#   check_install.sh BUILD_DIR EXPECTED_FILES
set -euo pipefail
build=$1
expected=$2
app_id=com.korvex.TalmunSimulator
packaging=$(cd "$(dirname "$0")/../../packaging" && pwd)

# A blank in the prefix, which the web page's desktop entry has to quote.
work=$(mktemp -d "${TMPDIR:-/tmp}/talmun-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/the prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
wanted=$(grep -v -e '^#' -e '^$' "$expected" | while read -r file from; do
    if [ -z "$from" ] || [ -f "$build/$from" ]; then echo "$file"; fi
done | sort)
diff -u <(echo "$wanted") <(echo "$installed") || fail "installed files differ from $expected"

while read -r file; do
    want_mode=644
    [[ $file == bin/* ]] && want_mode=755
    mode=$(stat -c %a "$prefix/$file")
    [ "$mode" = "$want_mode" ] || fail "$file has mode $mode, not $want_mode"
done <<<"$installed"

# The man page is written from the program's --help, so it names every option the installed
# program has (help2man writes a - as \-).
for program in "$prefix"/bin/*; do
    name=$(basename "$program")
    page=$prefix/share/man/man1/$name.1.gz
    [ -f "$page" ] || fail "bin/$name has no man page"
    text=$(zcat "$page" | sed 's/\\-/-/g')
    for option in $("$program" --help | grep -o -E -e '(^| )--?[a-z][a-z-]*' | sort -u); do
        grep -q -F -e "$option" <<<"$text" || fail "the man page of $name lacks $option"
    done
done

for icon in "$prefix"/share/icons/hicolor/*/apps/"$app_id".png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file -b "$icon" | grep -q "PNG image data, ${size/x/ x }," ||
        fail "$icon is not a PNG of $size: $(file -b "$icon")"
done

# desktop-file-validate fails on errors only; its warnings and hints are faults here too.
applications=$prefix/share/applications
report=$(desktop-file-validate "$applications"/*.desktop 2>&1) || fail "$report"
if grep -E '(error|warning|hint):' <<<"$report"; then fail "desktop entries"; fi
entry() { sed -n "s/^$2=//p" "$applications/$1"; }
program_entry=$app_id.desktop
[ -x "$prefix/bin/$(entry "$program_entry" Exec)" ] ||
    fail "Exec=$(entry "$program_entry" Exec) is not an installed program"
[ "$(entry "$program_entry" Icon)" = "$app_id" ] ||
    fail "Icon=$(entry "$program_entry" Icon) does not name the installed icon"
# The page's entry is the one in packaging/ but for its Exec, which opens the installed page.
page_entry=$app_id.Web.desktop
if [ -f "$applications/$page_entry" ]; then
    page=$prefix/share/talmun-simulator/talmun-simulator.html
    [ "$(entry "$page_entry" Exec)" = "xdg-open \"$page\"" ] ||
        fail "Exec=$(entry "$page_entry" Exec) does not open $page"
    diff -u <(grep -v '^Exec=' "$packaging/$page_entry") \
        <(grep -v '^Exec=' "$applications/$page_entry") ||
        fail "the installed $page_entry differs from packaging/$page_entry"
fi

appstreamcli validate-tree --no-net "$prefix" || fail "the installed AppStream metadata"

# The replay driver replays from there.
state=$(echo create | "$prefix/bin/talmun-replay") || fail "the installed talmun-replay failed"
[[ $state == '{"event":"create",'* ]] || fail "the installed talmun-replay wrote: $state"

# No command line: the program runs until its window is closed. Still running after a few
# seconds off screen means it found everything it needs outside the build tree.
status=0
QT_QPA_PLATFORM=offscreen timeout -k 2 3 "$prefix/bin/talmun-simulator" || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended by itself with status $status"
echo "installed and checked: $(echo "$installed" | wc -l) files"
