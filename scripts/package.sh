#!/bin/sh
# Builds what the Debian package installs and packs it; the .deb lands in the build directory.
#   scripts/package.sh [build-dir]     (default: build; JOBS sets the parallel build jobs)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
jobs=${JOBS:-$(nproc)}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
# The programs with their man pages and the changelog (talmun-installed), and the web page,
# which the package always has: all the package needs built.
cmake --build "$build" --target talmun-installed -j "$jobs"
JOBS=$jobs "$root/scripts/build-web.sh" "$build"
JOBS=$jobs "$root/scripts/build-web-page.sh" "$build"
cpack --config "$build/CPackConfig.cmake" -B "$build"
