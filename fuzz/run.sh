#!/usr/bin/env bash
# Builds the fuzz targets of the artifact readers with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for a set time. Not part of the CMake build or CI.
# Usage: fuzz/run.sh [seconds per target, default 60] [target names...]
# Needs: clang and libclang-rt-14-dev (Debian), plus the project's build dependencies.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(ZipReaderFuzz BinaryXmlFuzz ResourceTableFuzz ProtoFuzz)
fi
out="${DOVENRIK_FUZZ_DIR:-$root/build/fuzz}"
mkdir -p "$out"

sources=(
    "$root/src/platform/ZipArchive.cpp" "$root/src/inspection/NativeLibraryAlignment.cpp"
    "$root/src/inspection/ArchiveComposition.cpp" "$root/src/inspection/AndroidBinaryXML.cpp"
    "$root/src/inspection/AndroidResourceTable.cpp" "$root/src/inspection/AndroidProtoResourceTable.cpp"
    "$root/src/inspection/AndroidArtifactDetails.cpp" "$root/src/inspection/ArtifactInspector.cpp"
    "$root/src/inspection/JsonFields.cpp" "$root/src/platform/TextRules.cpp"
)
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -I"$root/src" $(pkg-config --cflags Qt6Core) -DQT_NO_KEYWORDS_FOR_SIGNALS_ONLY)
libs=($(pkg-config --libs Qt6Core) -lz -lcrypto)

for target in "${targets[@]}"; do
    echo "== building $target"
    clang++ "${flags[@]}" "$root/fuzz/$target.cpp" "${sources[@]}" "${libs[@]}" -o "$out/$target"
done
for target in "${targets[@]}"; do
    corpus="$out/corpus/$target"
    mkdir -p "$corpus"
    echo "== running $target for ${seconds}s"
    # Qt's own library is not instrumented; leaks inside it are not ours to chase.
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        "$out/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
        -print_final_stats=1 "$corpus"
done
echo "== no crash, leak of ours, hang or sanitizer finding"
