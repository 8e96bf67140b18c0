#!/bin/sh
# Rebuilds the picture generator and redraws the committed pictures in resources/.
#   tools/artwork/regenerate.sh [build-dir]     (default: build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
cmake --build "$build" --target talmun-artwork
"$build/bin/talmun-artwork" "$root/resources"
