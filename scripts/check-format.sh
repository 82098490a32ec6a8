#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ source differs from what the project's
# .clang-format makes of it. Usage: scripts/check-format.sh [clang-format binary]
set -euo pipefail
cd "$(dirname "$0")/.."
format=${1:-clang-format}
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
unformatted=()
for source in "${sources[@]}"; do
  if ! "$format" --dry-run --Werror "$source" >/dev/null 2>&1; then
    unformatted+=("$source")
  fi
done
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "Not formatted with .clang-format (run: $format -i FILE):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "All ${#sources[@]} sources formatted."
