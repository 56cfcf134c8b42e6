#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

# What the program needs at run time besides the libraries the build pulls
# in: the fonts metric-compatible with the ones its windows are laid out for.
runtime_packages=(
  fonts-liberation
)

packages=(
  "${runtime_packages[@]}"
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libzip-dev libexpat1-dev
  googletest libgtest-dev libgmock-dev
  libxlsxwriter-dev
  clang libclang-rt-14-dev clang-format
  ccache
  desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
