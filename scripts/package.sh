#!/bin/sh
# Builds the program and its Debian package; the .deb lands in the build directory.
#   scripts/package.sh [build-dir]     (default: build; JOBS sets the parallel build jobs)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
# Only the simulator is installed, so it is all the package needs built.
cmake --build "$build" --target talmun-simulator -j "${JOBS:-$(nproc)}"
cpack --config "$build/CPackConfig.cmake" -B "$build"
