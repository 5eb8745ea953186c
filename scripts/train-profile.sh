#!/usr/bin/env bash
# train-profile.sh DIR: runs the load and scan benchmarks of a training build in DIR
# (ORVANTA_PROFILE=generate) over generated games, ordinary and long annotated ones, so that its
# counts of what loading and scanning games do are written out. The seeds differ from the
# benchmarks' own files.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=$1/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 pgn/bench/make_games.py "$work/games.pgn" 3000 7
python3 pgn/bench/make_games.py "$work/long.pgn" 80 7 long
export QT_QPA_PLATFORM=offscreen
for file in "$work/games.pgn" "$work/long.pgn"; do
  "$bench/pgn_bench" "$file" >/dev/null
  "$bench/gamesieve_bench" "$file" >/dev/null
done
