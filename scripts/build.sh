#!/usr/bin/env bash
# Configures and builds one build tree. Usage: build.sh <folder> <build type> [extra cmake args]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$1"; type="$2"; shift 2
jobs="${DOVENRIK_JOBS:-$(nproc)}"
cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$folder" -j "$jobs"
