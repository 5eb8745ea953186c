#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configure (once) and build the suite in DIR.
# An optimised gcc build (Release or RelWithDebInfo, no sanitizer) is laid out by a profile of
# the game load: the first build in DIR trains it in DIR/profile (scripts/train-profile.sh).
# Remove DIR/profile to train again; ORVANTA_PROFILE=off builds without it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
launcher=()
if command -v ccache >/dev/null; then
  # One cache for every clone: paths below the source folder are hashed relative to it.
  export CCACHE_BASEDIR=$PWD
  # Debug information names the folder it was built in; a clone in another folder still hits.
  export CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# wants_profile CMAKE-OPTIONS: whether this build is one that a profile lays out (gcc only).
wants_profile() {
  [ "${ORVANTA_PROFILE:-on}" != off ] || return 1
  local options=" $* "
  [[ $options =~ " -DCMAKE_BUILD_TYPE="(Release|RelWithDebInfo)" " ]] || return 1
  [[ ! $options =~ " -DORVANTA_"(SANITIZE|FUZZ)"=ON " ]] || return 1
  "${CXX:-c++}" -v 2>&1 | grep -q '^gcc version'
}

profile=(-DORVANTA_PROFILE=)
if wants_profile "$@"; then
  data=$(realpath -m "$dir")/profile/data
  if [ ! -f "$data/trained" ]; then
    # The training build: the same options, counting, and only the load and scan benchmarks.
    training=$dir/profile/training
    rm -rf "$data"
    cmake -S . -B "$training" -G Ninja "${launcher[@]}" "$@" -DORVANTA_TESTS=OFF \
      -DORVANTA_BENCH=ON "-DORVANTA_PROFILE=generate:$data" >/dev/null
    cmake --build "$training" --parallel "$(nproc)" --target pgn_bench gamesieve_bench
    scripts/train-profile.sh "$training"
    touch "$data/trained"
  fi
  profile=("-DORVANTA_PROFILE=use:$data")
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" "${profile[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
