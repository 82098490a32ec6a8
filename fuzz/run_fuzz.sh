#!/usr/bin/env bash
# Builds the map fuzzer with clang++ in BUILD_DIR and fuzzes the loader for SECONDS (60 by
# default), starting from the committed seed files. New inputs worth keeping go to
# BUILD_DIR/corpus, never into the source tree; a crash input is written to BUILD_DIR as
# crash-<hash>. Further arguments go to libFuzzer, e.g. -jobs=3 -workers=3 for a long run.
# Exits 77 when clang++ or libFuzzer is missing.
# Usage: fuzz/run_fuzz.sh BUILD_DIR [SECONDS] [libFuzzer options...]
set -euo pipefail

fuzz_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:?usage: $0 BUILD_DIR [SECONDS] [libFuzzer options...]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))

clangxx=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$clangxx" ]; then
  echo "clang++ is not installed: the map fuzzer is skipped"
  exit 77
fi
mkdir -p "$build_dir"
probe="$build_dir/libfuzzer-probe"
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    "$clangxx" -fsanitize=fuzzer,address,undefined -x c++ - -o "$probe" 2>/dev/null; then
  echo "$clangxx cannot link libFuzzer (libclang-rt-14-dev): the map fuzzer is skipped"
  exit 77
fi
rm -f "$probe"

cmake -S "$fuzz_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=None \
  >"$build_dir/configure.log"
cmake --build "$build_dir" -j 2 >"$build_dir/build.log" || { cat "$build_dir/build.log"; exit 1; }

mkdir -p "$build_dir/corpus"
cd "$build_dir"
exec ./tga_map_fuzzer -max_total_time="$seconds" -max_len=16384 -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build_dir/" "$@" \
  "$build_dir/corpus" "$fuzz_dir/corpus"
