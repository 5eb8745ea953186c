#!/usr/bin/env bash
# run.sh [program] [args...]: sets up, builds (Release) and starts a program of the suite
# (the editor unless another is named).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# The program folder only (programs, libraries, data files); ./test.sh builds the tests.
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DORVANTA_BENCH=OFF -DORVANTA_TESTS=OFF
program=${1:-gamescribe}
[ $# -gt 0 ] && shift
bin=build-release/bin
if [ ! -x "$bin/$program" ]; then
  echo "run.sh: '$program' is not built yet."
  built=$(find "$bin" -maxdepth 1 -type f -executable ! -name '*.so*' -printf '%f ' 2>/dev/null || true)
  echo "Programs built: ${built:-none}"
  exit 1
fi
exec "$bin/$program" "$@"
