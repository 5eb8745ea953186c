#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets with clang and runs each for a bounded time,
# starting from its corpus of seeds and past crashes. Fails on any crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-30}
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DORVANTA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target fuzzers
manifest=$dir/fuzz/manifest.txt
[ -s "$manifest" ] || { echo "fuzz: no fuzz targets"; exit 0; }

# Every target starts from its seeds: a missing corpus folder is an error, not an empty start.
while read -r name corpus; do
  [ -n "$name" ] || continue
  if [ -z "$corpus" ] || [ ! -d "$corpus" ]; then
    echo "fuzz: $name has no corpus folder (${corpus:-none named})"; exit 1
  fi
done <"$manifest"

pids=(); names=()
while read -r name corpus; do
  [ -n "$name" ] || continue
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work"/
  ( cd "$dir/fuzz" && ./"$name" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 -artifact_prefix="$PWD/$name-" "$work" >"$name.log" 2>&1 ) &
  pids+=($!); names+=("$name")
done <"$manifest"

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} ran ${secs}s clean"
  else
    echo "fuzz: ${names[$i]} FAILED"; tail -40 "$dir/fuzz/${names[$i]}.log"; failed=1
  fi
done
exit $failed
