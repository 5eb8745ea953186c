#!/usr/bin/env bash
# compare.sh [FILE] [GAMES]: the load benchmark beside the Linux PGN checker (pgn-extract -s,
# which also validates every move) on the same file; prints both figures and their ratio, each
# the best of RUNS runs (3).
# Without FILE a file of GAMES generated games (10000) is made in a temporary folder.
# Run from the repository root after a build into build/ (scripts/build.sh build).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BENCH:-build/bench/pgn_bench}
checker=$(command -v pgn-extract || echo /usr/games/pgn-extract)
[ -x "$bench" ] || { echo "no $bench: build first" >&2; exit 2; }
[ -x "$checker" ] || { echo "no pgn-extract: run scripts/install-deps.sh" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
file=${1:-}
if [ -z "$file" ]; then
  file=$tmp/games.pgn
  python3 pgn/bench/make_games.py "$file" "${2:-10000}"
fi
games=$(grep -c '^\[Event ' "$file")

# The best of RUNS runs (3) of each, the two taken in turn, so that a busy machine or a change
# of its speed disturbs both sides alike.
runs=${RUNS:-3}
best=
for _ in $(seq "$runs"); do
  start=$(date +%s.%N)
  "$checker" -s "$file" -o /dev/null 2>/dev/null
  end=$(date +%s.%N)
  best=$(awk -v b="$best" -v t="$(awk -v a="$start" -v z="$end" 'BEGIN { print z - a }')" \
    'BEGIN { print (b == "" || t < b) ? t : b }')
  "$bench" "$file" | tee -a "$tmp/bench.txt"
done
checker_rate=$(awk -v g="$games" -v t="$best" 'BEGIN { print g / t }')

rate() { sed -n "s/^$1: .* games\/s \([0-9.]*\) .*/\1/p" "$tmp/bench.txt" | sort -n | tail -1; }
core=$(rate "core load")
full=$(rate "full load")
printf 'pgn-extract -s: games %d games/s %.0f (best of %d)\n' "$games" "$checker_rate" "$runs"
printf 'best of %d: core load games/s %.0f, full load games/s %.0f\n' "$runs" "$core" "$full"
awk -v c="$core" -v f="$full" -v x="$checker_rate" 'BEGIN {
  printf "ratio core load / pgn-extract: %.2f\n", c / x
  printf "ratio full load / pgn-extract: %.2f\n", f / x
}'
