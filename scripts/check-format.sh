#!/usr/bin/env bash
# check-format.sh: fails, naming each file, when a tracked C++ file is out of the root .clang-format.
set -uo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files -z '*.cpp' '*.h' '*.hpp' '*.cc' '*.c' |
  xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run --Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "format: file(s) out of format (run clang-format -i on them):"
  printf '  %s\n' $bad
  exit 1
fi
echo "format: every C++ file is in format"
