#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in a build directory of its own and runs every test there that runs the
# project's native code. Any sanitizer report fails the run, also one from a helper program
# whose exit code a test ignores. The tests labelled no-native-code (the browsers, the web
# module, the type and format checks, the packaging checks that only read files) would run
# nothing instrumented and are left out; the web replay test stays, for its native driver.
#
#   scripts/test-sanitize.sh [BUILD_DIR]      default: build-asan
#
# Environment: JOBS (default: nproc), CXX (default: g++), BUILD_TYPE (default: RelWithDebInfo),
# CTEST_EXCLUDE (a ctest -E regex, default: none).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build-asan}
jobs=${JOBS:-$(nproc)}
cxx=${CXX:-g++}
build_type=${BUILD_TYPE:-RelWithDebInfo}
exclude=${CTEST_EXCLUDE:-}

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"

# Reports go to files as well as failing the process, so that a report of a child process
# (the replay driver run by its test, the simulator run by the end-to-end test) is not lost.
report_dir=$build_dir/sanitizer-reports
mkdir -p "$build_dir"
rm -rf "$report_dir"
mkdir -p "$report_dir"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:log_path=$report_dir/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$report_dir/ubsan"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

# The build runs the test programs too (test discovery), so the options above apply to it.
cmake -S "$root" -B "$build_dir" \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    -DCMAKE_SHARED_LINKER_FLAGS="$sanitize"
cmake --build "$build_dir" -j "$jobs"
# The web build that a test compares the native replay driver with (not instrumented: the
# sanitizers watch the native side). The page is not built: only the tests left out open it.
JOBS=$jobs "$root/scripts/build-web.sh" "$build_dir"

status=0
(
    cd "$build_dir"
    if [ -n "$exclude" ]; then
        ctest --output-on-failure -j "$jobs" -LE no-native-code -E "$exclude"
    else
        ctest --output-on-failure -j "$jobs" -LE no-native-code
    fi
) || status=$?

reports=$(find "$report_dir" -type f | sort)
if [ -n "$reports" ]; then
    echo "sanitizer reports:" >&2
    for report in $reports; do
        echo "=== $report" >&2
        cat "$report" >&2
    done
    status=1
fi

if [ "$status" -ne 0 ]; then
    echo "test-sanitize: FAILED" >&2
    exit "$status"
fi
echo "test-sanitize: all tests passed without a sanitizer report"
