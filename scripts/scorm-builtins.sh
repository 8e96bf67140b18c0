#!/usr/bin/env bash
# The SCORM 1.2 learning packages of the built-in exercises (resources/exercises), from the
# page that make web built into BUILD_DIR/web: OUT_DIR/talmun-ID.zip for each exercise and
# OUT_DIR/talmun-all-exercises.zip with all of them, in the order of their names. OUT_DIR is
# emptied first.
#
#   scripts/scorm-builtins.sh BUILD_DIR OUT_DIR      (make scorm: build build/scorm)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $# -eq 2 ]] || {
    echo "usage: scripts/scorm-builtins.sh BUILD_DIR OUT_DIR" >&2
    exit 2
}
build=$1
out=$2

shopt -s nullglob
exercises=("$root"/resources/exercises/*.txt)
[[ ${#exercises[@]} -gt 0 ]] || {
    echo "error: no exercise in $root/resources/exercises" >&2
    exit 1
}
rm -rf "$out"
mkdir -p "$out"
for exercise in "${exercises[@]}"; do
    "$root/scripts/scorm-package.sh" --build "$build" \
        -o "$out/talmun-$(basename "$exercise" .txt).zip" "$exercise"
done
"$root/scripts/scorm-package.sh" --build "$build" -o "$out/talmun-all-exercises.zip" \
    "${exercises[@]}"
