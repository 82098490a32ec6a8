#!/usr/bin/env bash
# Builds the fuzzers with clang++ in BUILD_DIR and fuzzes one reader for SECONDS (60 by
# default), starting from its committed seed files. TARGET is tga_map (the default: the TGA
# loader, seeds in fuzz/corpus), benchmark_map (the .map reader, fuzz/corpus-map) or
# scenario (the .scen reader, fuzz/corpus-scen). New inputs worth keeping go to
# BUILD_DIR/corpus-TARGET, never into the source tree; a crash input is written to BUILD_DIR
# as crash-<hash>. Further arguments go to libFuzzer, e.g. -jobs=3 -workers=3 for a long run.
# Runs for different targets may share BUILD_DIR: its build is done by one at a time.
# Exits 77 when clang++ or libFuzzer is missing.
# Usage: fuzz/run_fuzz.sh BUILD_DIR [SECONDS] [TARGET] [libFuzzer options...]
set -euo pipefail

fuzz_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:?usage: $0 BUILD_DIR [SECONDS] [TARGET] [libFuzzer options...]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
target=tga_map
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  target=$1
  shift
fi
case $target in
  tga_map) seeds=corpus max_len=16384 ;;
  benchmark_map) seeds=corpus-map max_len=8192 ;;
  scenario) seeds=corpus-scen max_len=4096 ;;
  *) echo "unknown fuzz target '$target' (tga_map, benchmark_map or scenario)" >&2; exit 2 ;;
esac

clangxx=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$clangxx" ]; then
  echo "clang++ is not installed: the fuzzers are skipped"
  exit 77
fi
mkdir -p "$build_dir"
# Absolute, since the fuzzer runs from inside it.
build_dir=$(cd "$build_dir" && pwd)
(
  flock 9
  probe="$build_dir/libfuzzer-probe"
  if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
      "$clangxx" -fsanitize=fuzzer,address,undefined -x c++ - -o "$probe" 2>/dev/null; then
    echo "$clangxx cannot link libFuzzer (libclang-rt-14-dev): the fuzzers are skipped"
    exit 77
  fi
  rm -f "$probe"
  cmake -S "$fuzz_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=None \
    >"$build_dir/configure.log"
  cmake --build "$build_dir" -j 2 >"$build_dir/build.log" || { cat "$build_dir/build.log"; exit 1; }
) 9>"$build_dir/build.lock"

dictionary=()
if [ -f "$fuzz_dir/$target.dict" ]; then
  dictionary=(-dict="$fuzz_dir/$target.dict")
fi
kept="$build_dir/corpus-$target"
mkdir -p "$kept"
cd "$build_dir"
exec "./${target}_fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build_dir/" "${dictionary[@]}" "$@" \
  "$kept" "$fuzz_dir/$seeds"
