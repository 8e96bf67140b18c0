#!/usr/bin/env bash
# Lighthouse's accessibility and best-practices audits of the web page, as a phone and as a
# desktop, in each language, in Debian's Chromium: installs Lighthouse as pinned in
# bench/lighthouse/package-lock.json when it is missing or stale (apart from web/, so that
# make test installs none of it), then runs bench/lighthouse/audit.mjs. Reports in
# BUILD_DIR/lighthouse/; exit status 1 unless every score is 100.
#
#   scripts/lighthouse.sh [BUILD_DIR]      (default: build; make lighthouse runs it after make web)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
packages=$root/bench/lighthouse

# package.json holds one package of Lighthouse's at the version Lighthouse itself asks for: another
# of its packages asks for that one's "latest", which would put the lock file out of step with
# every new release, and npm ci refuses a lock file out of step.
"$root/scripts/npm-ci.sh" "$packages"

exec node "$packages/audit.mjs" "$build"
