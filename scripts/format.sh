#!/usr/bin/env bash
# Formats the sources, or with --check only says which ones are not formatted and fails:
# C++ with clang-format (.clang-format), the page's TypeScript and the project's JavaScript
# with the formatter pinned in web/package.json (web/.prettierrc.json).
#
#   scripts/format.sh            rewrites every file that is not formatted
#   scripts/format.sh --check    changes nothing; exit 1 when a file is not formatted
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

check=false
case "${1:-}" in
    "") ;;
    --check) check=true ;;
    *)
        echo "usage: scripts/format.sh [--check]" >&2
        exit 2
        ;;
esac

command -v clang-format >/dev/null || {
    echo "error: clang-format is missing: run scripts/install-deps.sh" >&2
    exit 1
}

mapfile -t cpp < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
status=0
if $check; then
    clang-format --dry-run --Werror "${cpp[@]}" || status=1
else
    clang-format -i "${cpp[@]}"
fi

prettier=$root/web/node_modules/.bin/prettier
if [[ -f $root/web/.prettierrc.json ]]; then
    # Rewriting installs the pinned formatter when it is missing or stale. The check (make
    # test's) changes nothing: it runs beside tests that use the same packages, which make web
    # has installed before.
    $check || "$root/scripts/npm-ci.sh" "$root/web"
    [[ -x $prettier ]] || {
        echo "error: $prettier is missing: run make format or make web (npm ci in web/)" >&2
        exit 1
    }
    mapfile -t scripts < <(git ls-files -co --exclude-standard -- '*.ts' '*.mjs' '*.js')
    if $check; then
        "$prettier" --config "$root/web/.prettierrc.json" --check --log-level warn \
            "${scripts[@]}" || status=1
    else
        "$prettier" --config "$root/web/.prettierrc.json" --write --log-level warn \
            "${scripts[@]}"
    fi
fi

if [[ $status -ne 0 ]]; then
    echo "format: the files above are not formatted: run make format" >&2
fi
exit $status
