#!/usr/bin/env bash
# Sets up, builds and runs every test: once plainly, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for a bounded time; then builds the tree
# with clang.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/check-format.sh
scripts/check-includes.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
passed=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# run_tests DIR [CTEST ARGS]: ctest in DIR; adds its count of passed tests.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j"$jobs" --timeout 300 "${@:2}" | tee "$log"
  local n
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
  passed=$((passed + ${n:-0}))
}

# ./run.sh's build, the program folder without the tests, must configure on its own.
cmake -S . -B build-folder -G Ninja -DORVANTA_TESTS=OFF -DORVANTA_BENCH=OFF >/dev/null

scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests build

# The tests that open windows once more, each in a real X window on a display of its own
# (Xvfb with the openbox window manager, ended with the test: scripts/xtest-launcher.sh).
ORVANTA_X_EACH=1 run_tests build -L window

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests build-asan

scripts/fuzz.sh "${FUZZ_SECONDS:-30}"

# The whole tree, tests and benchmarks too, builds with clang as well (built, not run).
CC=clang CXX=clang++ scripts/build.sh build-clang -DCMAKE_BUILD_TYPE=Debug

echo "tests: $passed passed, 0 failed"
