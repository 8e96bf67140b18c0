#!/bin/bash
# Builds the Debian package from the build tree, in a directory of its own, and checks its
# control fields and its contents.
#   check_deb.sh BUILD_DIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1
expected=$2
version=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/talmun-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

arch=$(dpkg --print-architecture)
deb=$work/talmun-simulator_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work")"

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
    "Depends" "(.*, )?libqt6widgets6 \\(>= [^)]+\\)(, .*)?"
    "Depends" "(.*, )?libc6 \\(>= [^)]+\\)(, .*)?"
    # The native platform plugin of a Wayland desktop, which Debian ships on its own.
    "Recommends" "(.*, )?qt6-wayland(, .*)?"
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

# Every listed file under /usr with root as its owner: the program executable, the rest not.
listing=$(dpkg-deb --contents "$deb" | grep -v '^d')
packaged=$(echo "$listing" | awk '{ print $6 }' | sed 's|^\./usr/||' | sort)
wanted=$(grep -v -e '^#' -e '^$' "$expected" | sort)
diff -u <(echo "$wanted") <(echo "$packaged") || fail "packaged files differ from $expected"
while read -r mode owner _ _ _ path; do
    want_mode=-rw-r--r--
    [ "$path" = ./usr/bin/talmun-simulator ] && want_mode=-rwxr-xr-x
    [ "$mode $owner" = "$want_mode root/root" ] || fail "$path is $mode $owner"
done <<<"$listing"
echo "$(basename "$deb"): control fields and $(echo "$packaged" | wc -l) files checked"
