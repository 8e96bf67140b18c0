#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the simulator need,
# and only those that are missing. Non-interactive; safe to run again.
#   scripts/install-deps.sh            everything (build, tests, benchmarks, end-to-end test,
#                                      the web build and the browsers for its tests, Python for
#                                      the learning packages' zips and their tests, and the
#                                      accessibility stack with Orca for the AT-SPI tests)
set -euo pipefail

packages=(
    build-essential cmake make pkg-config git clang-format
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-translations-l10n
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-liberation2
    xvfb xauth xdotool imagemagick x11-utils
    clang libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream help2man lintian xdg-utils
    fonttools python3-fonttools python3-brotli chromium firefox-esr python3
    dbus-daemon at-spi2-core python3-pyatspi orca
)

# Tools that may come from elsewhere than Debian, by the command they provide: a Node.js from
# another source has its own package named nodejs (which also brings npm and conflicts with
# Debian's npm), so only a missing command asks for Debian's package. Debian's emscripten
# accepts any nodejs package of version 12 or later.
commands=(
    node:nodejs
    npm:npm
    em++:emscripten
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
for entry in "${commands[@]}"; do
    command -v "${entry%%:*}" >/dev/null || missing+=("${entry#*:}")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "error: missing Debian packages: ${missing[*]}" >&2
    echo "install them with:" >&2
    echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
