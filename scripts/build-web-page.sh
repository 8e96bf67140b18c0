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

# The page's type check against the module's declaration that scripts/build-web.sh printed
# into this build (web/page/tsconfig.json finds the one of the default build by itself).
page_config=$build/web/tsconfig.page.json
declaration=$build/web/talmun-module.d.ts
[[ -f $declaration ]] || {
    echo "error: $declaration is missing: run scripts/build-web.sh $build first" >&2
    exit 1
}
cat >"$page_config" <<EOF
{
    "extends": "$web/page/tsconfig.json",
    "compilerOptions": { "rootDirs": ["$web/module", "$build/web"] }
}
EOF
"$web/node_modules/.bin/tsc" -p "$page_config" --noEmit
node "$web/tools/build-page.mjs" "$build"
