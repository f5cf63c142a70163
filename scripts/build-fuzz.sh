#!/usr/bin/env bash
# Configures and builds the fuzz targets only (clang; see fuzz/CMakeLists.txt), nothing else of
# the program but the library of its readers. Usage: build-fuzz.sh [folder, default build/fuzz]
#   DOVENRIK_FUZZ_BUILD_ONLY=1: only to see that they build (no optimiser, no line numbers).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/build/fuzz}"
cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DDOVENRIK_FUZZ=ON \
    -DDOVENRIK_TESTS=OFF -DDOVENRIK_BENCH=OFF \
    -DDOVENRIK_FUZZ_BUILD_ONLY="$([ "${DOVENRIK_FUZZ_BUILD_ONLY:-}" = 1 ] && echo ON || echo OFF)" >/dev/null
cmake --build "$folder" -j "${DOVENRIK_JOBS:-$(nproc)}" --target fuzz_targets
