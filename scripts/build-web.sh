#!/usr/bin/env bash
# Builds the web edition with Debian's emscripten (the project in web/) into BUILD_DIR/web:
# talmun-replay.mjs (the replay driver for Node.js), talmun-module.mjs with its binary
# talmun-module.wasm and its declaration talmun-module.d.ts (the module for the page) and the
# events benchmark.
#
#   scripts/build-web.sh [BUILD_DIR]      (default: build; make web runs it)
#
# Emscripten's settings stay inside this script, never in the caller's shell.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out=$build/web
cmake_dir=$out/cmake
jobs=${JOBS:-2}

for command in em++ emcmake node; do
    command -v "$command" >/dev/null || {
        echo "error: $command is missing: run scripts/install-deps.sh" >&2
        exit 1
    }
done

# Debian's emscripten loads acorn from Debian's Node.js module folder, which a Node.js from
# another source does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Emscripten locks its cache even when it only reads the prebuilt libraries. Where the
# system's cache is not writable, a cache in the build tree lends the system's libraries.
system_cache=$(em-config CACHE 2>/dev/null || echo /usr/share/emscripten/cache)
if [[ ! -w $system_cache ]]; then
    cache=$cmake_dir/emcache
    mkdir -p "$cache"
    for entry in "$system_cache"/*; do
        [[ $(basename "$entry") == cache.lock ]] || ln -sfn "$entry" "$cache/"
    done
    export EM_CACHE=$cache
fi

mkdir -p "$out"
emcmake cmake -S "$root/web" -B "$cmake_dir" -DTALMUN_WEB_OUTPUT="$out" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON ${WEB_CMAKE_FLAGS:-} >/dev/null
cmake --build "$cmake_dir" -j "$jobs"
