#!/usr/bin/env bash
# compare.sh [FILE] [GAMES] [LONG]: the load benchmark beside the Linux PGN checker on the same
# file: pgn-extract -r (reads and checks every move, writes nothing) and -s (also formats every
# game). Prints each figure, the best of RUNS runs (5), and every ratio of the core and the full
# load to the two.
# Without FILE two files are made in a temporary folder and compared in turn: GAMES ordinary
# generated games (10000) and LONG long annotated ones (300, make_games.py's "long").
# Run from the repository root after a build into build/ (scripts/build.sh build).
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${BENCH:-build/bench/pgn_bench}
checker=$(command -v pgn-extract || echo /usr/games/pgn-extract)
[ -x "$bench" ] || { echo "no $bench: build first" >&2; exit 2; }
[ -x "$checker" ] || { echo "no pgn-extract: run scripts/install-deps.sh" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
runs=${RUNS:-5}

# The seconds one run of the checker with that option takes.
checker_seconds() {
  local start end
  start=$(date +%s.%N)
  "$checker" "$1" "$2" -o /dev/null 2>/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v z="$end" 'BEGIN { print z - a }'
}
smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

# compare NAME FILE: the best of RUNS runs of each, all taken in turn, so that a busy machine or
# a change of its speed disturbs every side alike.
compare() {
  local name=$1 file=$2 games best_r= best_s= out=$tmp/$1.txt
  games=$(grep -c '^\[Event ' "$file")
  for _ in $(seq "$runs"); do
    best_r=$(smaller "$best_r" "$(checker_seconds -r "$file")")
    best_s=$(smaller "$best_s" "$(checker_seconds -s "$file")")
    "$bench" "$file" >>"$out"
  done
  rate() { sed -n "s/^$1: .* games\/s \([0-9.]*\) .*/\1/p" "$out" | sort -n | tail -1; }
  awk -v name="$name" -v g="$games" -v r="$best_r" -v s="$best_s" -v c="$(rate "core load")" \
    -v f="$(rate "full load")" -v n="$runs" 'BEGIN {
    printf "%s: games %d, best of %d\n", name, g, n
    printf "  pgn-extract -r games/s %.0f, pgn-extract -s games/s %.0f\n", g / r, g / s
    printf "  core load games/s %.0f, full load games/s %.0f\n", c, f
    printf "  ratio core load / pgn-extract -r: %.2f\n", c / (g / r)
    printf "  ratio core load / pgn-extract -s: %.2f\n", c / (g / s)
    printf "  ratio full load / pgn-extract -r: %.2f\n", f / (g / r)
    printf "  ratio full load / pgn-extract -s: %.2f\n", f / (g / s)
  }'
}

if [ -n "${1:-}" ]; then
  compare "$(basename "$1")" "$1"
  exit
fi
python3 pgn/bench/make_games.py "$tmp/games.pgn" "${2:-10000}"
python3 pgn/bench/make_games.py "$tmp/long.pgn" "${3:-300}" 1 long
compare "ordinary games" "$tmp/games.pgn"
compare "long annotated games" "$tmp/long.pgn"
