#!/usr/bin/env bash
# Installs the npm packages pinned in DIR/package-lock.json into DIR/node_modules when they are
# missing or stale (npm ci), and does nothing when they are as the lock file pins them: the
# lock file as last installed is kept beside the packages it installed.
#
#   scripts/npm-ci.sh DIR      (the page's web/, or bench/lighthouse/)
set -euo pipefail

if (($# != 1)); then
    echo "usage: scripts/npm-ci.sh DIR" >&2
    exit 2
fi
packages=$1
command -v npm >/dev/null || {
    echo "error: npm is missing: run scripts/install-deps.sh" >&2
    exit 1
}

stamp=$packages/node_modules/.talmun-package-lock.json
if ! cmp -s "$packages/package-lock.json" "$stamp"; then
    (cd "$packages" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$packages/package-lock.json" "$stamp"
fi
