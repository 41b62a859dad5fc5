#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when any is missing.
# Safe to run again: it does nothing when everything is there.
set -euo pipefail
PKGS=(
  cmake ninja-build g++ pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev libcli11-dev
  fonts-wqy-microhei fontconfig
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xfonts-base xdotool
  python3-pil sox libsox-fmt-all espeak-ng
)
if [ "${BORRAK_SKIP_DEPS:-}" = "1" ]; then exit 0; fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
