#!/usr/bin/env bash
# Installs the Debian packages that building and testing the suite need, only those missing.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config ccache clang-format
  libgtest-dev libgmock-dev
  qt6-base-dev libgl-dev
  libgif-dev libcrypt-dev
  fonts-dejavu-core fonts-liberation fontconfig
  python3
  binutils # readelf, for the test of a copied program folder
  pgn-extract # reads what the suite writes, in the tests and pgn/bench/compare.sh
  libxcb1-dev xvfb openbox # the window tests' second run in a real X window
  libxcb-xtest0-dev # keys typed through the X server in those tests
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
