#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over the production sources (everything the build's
# compile_commands.json compiles outside tests/ and the build folders, and the fuzzers, which
# their own clang build compiles) and the project headers they include. Fails, listing them,
# on findings not in scripts/tidy-known.txt, whose lines are "PATH CHECK" (a finding of CHECK
# anywhere in PATH is known); entries nothing matches any more are named so they can go.
# Usage: scripts/check-tidy.sh BUILD_DIR [JOBS] (JOBS: parallel clang-tidy runs, nproc unless
# told; CLANG_TIDY names another clang-tidy binary)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [JOBS]}" && pwd)
jobs=${2:-$(nproc)}
tidy=${CLANG_TIDY:-clang-tidy}
known=scripts/tidy-known.txt
database=$build/compile_commands.json
[ -f "$database" ] || { echo "no $database: configure and build $build first" >&2; exit 2; }

mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" |
  grep "^$root/" | grep -v -e "^$root/tests/" -e "^$root/build" -e "^$build/" | sort -u)
mapfile -t fuzzers < <(ls "$root"/fuzz/*_fuzzer.cpp)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# One clang-tidy per source, JOBS at a time; only the diagnostic lines are kept.
tidy_one() {
  "$tidy" --quiet --header-filter="^$root/" "$@" 2>/dev/null | grep -E ': (warning|error): ' || true
}
export -f tidy_one
export tidy root
printf '%s\n' "${sources[@]}" |
  xargs -P "$jobs" -I{} bash -c 'tidy_one -p "$0" "$1"' "$build" {} >"$out/database.txt"
printf '%s\n' "${fuzzers[@]}" |
  xargs -P "$jobs" -I{} bash -c 'tidy_one "$1" -- -std=c++20 -I"$root"' _ {} >"$out/fuzz.txt"

# "path:line:col: warning: message [check]" relative to the root, once each (a header is
# seen from every source that includes it), test helpers left out. A layer's headers are
# included through the build's include roots, which mirror the source tree. No findings at
# all is the aim, so grep finding nothing is no failure.
sed -e "s|^$build/include_roots/[^/]*/||" -e "s|^$root/||" "$out"/database.txt "$out"/fuzz.txt |
  { grep -v -e '^tests/' -e '^/' -e '^build' || true; } |
  sort -u >"$out/findings.txt"

grep -v -e '^#' -e '^$' "$known" 2>/dev/null | sort -u >"$out/known.txt" || true
status=0
: >"$out/matched.txt"
while IFS= read -r finding; do
  path=${finding%%:*}
  check=$(sed -n 's/.*\[\([^],]*\)[],].*/\1/p' <<<"$finding")
  if grep -qxF "$path $check" "$out/known.txt"; then
    echo "$path $check" >>"$out/matched.txt"
  else
    [ $status -eq 0 ] && echo "clang-tidy findings (fix them; see .clang-tidy):" >&2
    echo "  $finding" >&2
    status=1
  fi
done <"$out/findings.txt"

sort -u "$out/matched.txt" | comm -23 "$out/known.txt" - | sed 's/^/fixed, remove from tidy-known.txt: /' >&2
echo "clang-tidy: ${#sources[@]} sources and ${#fuzzers[@]} fuzzers checked," \
  "$(sort -u "$out/matched.txt" | wc -l) known findings left in $known."
exit $status
