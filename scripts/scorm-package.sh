#!/usr/bin/env bash
# Packages exercise files as a SCORM 1.2 learning package for a learning platform (Moodle,
# ILIAS, ...): one zip with imsmanifest.xml and one SCO, the web edition's page carrying the
# exercises, which reports each learner's result to the platform. The page comes from
# BUILD_DIR/web (make web); web/tools/scorm-package.mjs writes the package.
#
#   scripts/scorm-package.sh [--build BUILD_DIR] [--language de|en] -o OUT.zip EXERCISE.txt...
#
# Each exercise's id is its file name without ".txt" (letters, digits, "-", "_", "."); several
# files make one package whose learners work through them in the order given. --language
# chooses the language of the package's title on the platform (German by default).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

for command in node /usr/bin/python3; do
    command -v "$command" >/dev/null || {
        echo "error: $command is missing: run scripts/install-deps.sh" >&2
        exit 1
    }
done

exec node "$root/web/tools/scorm-package.mjs" "$@"
