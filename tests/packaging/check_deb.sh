#!/bin/bash
# Builds the Debian package from the build tree, in a directory of its own, and checks its
# control fields and its contents.
#   check_deb.sh BUILD_DIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1
expected=$2
version=$3
packaging=$(cd "$(dirname "$0")/../../packaging" && pwd)

# shellcheck source=tests/packaging/build_deb.sh
. "$(dirname "$0")/build_deb.sh"
build_deb "$build" "$version"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

arch=$(dpkg --print-architecture)

# Field, then an extended regular expression its whole value must match.
fields=(
    "Package" "talmun-simulator"
    "Version" "$version"
    "Architecture" "$arch"
    "Maintainer" "Korvex Messtechnik GmbH <info@korvex-messtechnik\\.example>"
    "Section" "electronics"
    "Priority" "optional"
    "Homepage" "https://korvex-messtechnik\\.example/talmun-simulator/"
    # The platform plugins by name, Qt and the C library through dpkg-shlibdeps.
    "Depends" "(.*, )?qt6-qpa-plugins(, .*)?"
    # xdg-open, with which the web page's desktop entry opens the page.
    "Depends" "(.*, )?xdg-utils(, .*)?"
    "Depends" "(.*, )?libqt6widgets6 \\(>= [^)]+\\)(, .*)?"
    "Depends" "(.*, )?libc6 \\(>= [^)]+\\)(, .*)?"
    # The native platform plugin of a Wayland desktop, which Debian ships on its own.
    "Recommends" "(.*, )?qt6-wayland(, .*)?"
    # Qt's standard dialogs in German.
    "Recommends" "(.*, )?qt6-translations-l10n(, .*)?"
)
for ((i = 0; i < ${#fields[@]}; i += 2)); do
    name=${fields[i]}
    value=$(dpkg-deb --field "$deb" "$name")
    [[ $value =~ ^${fields[i + 1]}$ ]] || fail "$name: '$value' does not match '${fields[i + 1]}'"
done
description=$(dpkg-deb --field "$deb" Description)
[ "$(echo "$description" | wc -l)" -gt 1 ] || fail "Description has no extended description"
if dpkg-deb --field "$deb" Depends | grep -q 'fonts-'; then
    fail "the fonts are compiled in, yet the package depends on a font package"
fi

# Every listed file under /usr, those of the web build too, with root as its owner: the
# programs executable, the rest not.
listing=$(dpkg-deb --contents "$deb" | grep -v '^d')
packaged=$(echo "$listing" | awk '{ print $6 }' | sed 's|^\./usr/||' | sort)
wanted=$(grep -v -e '^#' -e '^$' "$expected" | awk '{ print $1 }' | sort)
diff -u <(echo "$wanted") <(echo "$packaged") || fail "packaged files differ from $expected"
while read -r mode owner _ _ _ path; do
    want_mode=-rw-r--r--
    [[ $path == ./usr/bin/* ]] && want_mode=-rwxr-xr-x
    [ "$mode $owner" = "$want_mode root/root" ] || fail "$path is $mode $owner"
done <<<"$listing"

tree=$work/tree
dpkg-deb --extract "$deb" "$tree"
# The package puts the page where the desktop entry in packaging/ opens it: the packaged entry
# is that one, unchanged.
web_entry=usr/share/applications/com.korvex.TalmunSimulator.Web.desktop
cmp "$packaging/$(basename "$web_entry")" "$tree/$web_entry" ||
    fail "the packaged $web_entry differs from packaging/$(basename "$web_entry")"
page=$(sed -n 's/^Exec=xdg-open "\(.*\)"$/\1/p' "$tree/$web_entry")
[ -f "$tree$page" ] || fail "$web_entry opens $page, which is not in the package"
echo "$(basename "$deb"): control fields and $(echo "$packaged" | wc -l) files checked"
