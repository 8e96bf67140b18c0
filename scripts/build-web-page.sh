#!/usr/bin/env bash
# Builds the web edition's single page, BUILD_DIR/web/talmun-simulator.html, from the module
# that scripts/build-web.sh wrote: installs the npm packages pinned in web/package-lock.json
# when they are missing or stale, type-checks and compiles the page's TypeScript (web/page),
# then joins everything into the one file (web/tools/build-page.mjs).
#
#   scripts/build-web-page.sh [BUILD_DIR]      (default: build; make web runs it)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
web=$root/web

for command in node npm woff2_compress; do
    command -v "$command" >/dev/null || {
        echo "error: $command is missing: run scripts/install-deps.sh" >&2
        exit 1
    }
done

# The lock file as last installed, kept beside the packages it installed.
stamp=$web/node_modules/.talmun-package-lock.json
if ! cmp -s "$web/package-lock.json" "$stamp"; then
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$web/package-lock.json" "$stamp"
fi

"$web/node_modules/.bin/tsc" -p "$web/page" --outDir "$build/web/page"
node "$web/tools/build-page.mjs" "$build"
