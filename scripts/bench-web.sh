#!/usr/bin/env bash
# The web page's speed and size beside its floors, in headless Chromium and Firefox: load to the
# first complete frame against a bare page carrying the same fonts, the longest main-thread task
# during the load (Chromium), one click with its repaint against a bare page's, the file raw and
# gzipped.
#
#     scripts/bench-web.sh [BUILD_DIR]      (default: build; make bench runs it after make web)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
exec node "$root/bench/page_bench.mjs" "$build" "${@:2}"
