#!/usr/bin/env bash
# train-profile.sh BENCH: runs the load benchmark of a training build (ORVANTA_PROFILE=generate)
# over generated games, ordinary and long annotated ones, so that its counts of what the game
# load does are written out. The seeds differ from the benchmark's own files.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 pgn/bench/make_games.py "$work/games.pgn" 3000 7
python3 pgn/bench/make_games.py "$work/long.pgn" 80 7 long
for file in "$work/games.pgn" "$work/long.pgn"; do
  QT_QPA_PLATFORM=offscreen "$bench" "$file" >/dev/null
done
