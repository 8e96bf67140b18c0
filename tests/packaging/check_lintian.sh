#!/bin/bash
# Builds the Debian package from the build tree and has Debian's lintian check it: any error or
# warning fails, and its notes (info) are shown. The tags that are right as they are, each with
# why, are overridden in the package itself (packaging/lintian-overrides); they are not shown,
# since lintian's --show-overrides would count them as faults again.
#   check_lintian.sh BUILD_DIR VERSION
set -euo pipefail
# shellcheck source=tests/packaging/build_deb.sh
. "$(dirname "$0")/build_deb.sh"
build_deb "$1" "$2"
lintian --fail-on error,warning --display-info "$deb"
echo "$(basename "$deb"): lintian found no error and no warning"
