#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside bytes (fuzz/CMakeLists.txt: clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer over the library of the program's own readers)
# and runs each for a set time, keeping its corpus between runs; fuzz/seeds/<target>.sh makes a
# target's first corpus where one exists.
# Usage: bash fuzz/run.sh [seconds per target, default 60] [target names...]
#        DOVENRIK_FUZZ_DIR: the build folder (build/fuzz); DOVENRIK_JOBS: parallel compiles.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
build="${DOVENRIK_FUZZ_DIR:-$root/build/fuzz}"

bash "$root/scripts/setup-deps.sh"
bash "$root/scripts/build-fuzz.sh" "$build"

if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/fuzz/*Fuzz.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    # A target with a seed maker starts from real inputs rather than from nothing.
    if [ -x "$root/fuzz/seeds/$target.sh" ] && [ -z "$(ls -A "$corpus")" ]; then
        "$root/fuzz/seeds/$target.sh" "$corpus"
    fi
    echo "== running $target for ${seconds}s"
    # Qt's own library is not instrumented; leaks inside it are not ours to chase.
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
        -print_final_stats=1 "$corpus"
done
echo "== no crash, hang or sanitizer finding"
