#!/usr/bin/env bash
# Builds the fuzz targets with clang (the standalone project in fuzz/) and runs each for a
# bounded time, starting from a copy of its seed corpus in fuzz/corpus/<target>/. New corpus
# entries stay in a temporary directory; the repository's seeds are never written. A crash,
# a broken property, a sanitizer report, a leak or a hang fails the run; the input that caused
# it is kept in the build directory.
#
#   scripts/fuzz.sh [SECONDS]          seconds per target, default 60
#
# Environment: FUZZ_BUILD_DIR (default: build-fuzz), FUZZ_CXX (default: clang++), JOBS.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build_dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
cxx=${FUZZ_CXX:-clang++}
jobs=${JOBS:-$(nproc)}
targets=(events display replay session exercise)

cmake -S "$root/fuzz" -B "$build_dir" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build_dir" -j "$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=$build_dir/artifacts
mkdir -p "$artifacts"

# A smaller quarantine and shorter allocation stacks than AddressSanitizer's defaults double
# the events checked per second; a finding is kept and can be rerun with the defaults.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=5:quarantine_size_mb=16}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for target in "${targets[@]}"; do
    binary=$build_dir/bin/talmun-fuzz-$target
    corpus=$work/$target
    cp -r "$root/fuzz/corpus/$target" "$corpus"
    # The built-in exercises are seeds of the exercise reader as they are.
    [ "$target" = exercise ] && cp "$root"/resources/exercises/*.txt "$corpus"/
    echo "=== talmun-fuzz-$target for ${seconds}s"
    # Event scripts are kept shorter than display texts: each byte can be a run of key presses.
    max_len=4096
    [ "$target" = events ] && max_len=1024
    # -timeout: one input taking longer than this counts as a hang (each runs in milliseconds).
    if ! "$binary" "$corpus" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -artifact_prefix="$artifacts/$target-" -print_final_stats=1; then
        failed+=("$target")
        echo "talmun-fuzz-$target FAILED; the input is in $artifacts/, repeat it with:" >&2
        echo "  $binary $artifacts/$target-<crash file>" >&2
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds}s each without a finding"
