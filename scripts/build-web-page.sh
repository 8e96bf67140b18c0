#!/usr/bin/env bash
# Builds the web edition's single page, BUILD_DIR/web/talmun-simulator.html, from the module
# that scripts/build-web.sh wrote, the pictures that the native build's artwork generator draws
# for it and the texts it can show (configuring the native build if needed): installs the npm
# packages pinned in web/package-lock.json when they are missing or stale, type-checks the
# page's TypeScript (web/page), then bundles it with esbuild, cuts the fonts down to the page's
# characters with Debian's fonttools and joins everything into the one file
# (web/tools/build-page.mjs).
#
#   scripts/build-web-page.sh [BUILD_DIR]      (default: build; make web runs it)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
web=$root/web

# pyftsubset stands for Debian's fonttools, which web/tools/subset-font.py uses.
for command in node npm pyftsubset; do
    command -v "$command" >/dev/null || {
        echo "error: $command is missing: run scripts/install-deps.sh" >&2
        exit 1
    }
done

"$root/scripts/npm-ci.sh" "$web"

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
fi
# The page's pictures and its texts, from the native build.
cmake --build "$build" --target talmun-page-artwork talmun-texts -j "${JOBS:-2}"

"$web/node_modules/.bin/tsc" -p "$web/page" --noEmit
node "$web/tools/build-page.mjs" "$build"
