#!/usr/bin/env bash
# Sets up, builds a Release and starts Dovenrik.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh"
bash "$root/scripts/build.sh" "$root/build/release" Release -DDOVENRIK_TESTS=OFF -DDOVENRIK_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found; start it under a virtual one: xvfb-run -s '-screen 0 1600x1000x24' $root/build/release/dovenrik"
    exit 1
fi
exec "$root/build/release/dovenrik" "$@"
