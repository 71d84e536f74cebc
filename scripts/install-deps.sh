#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the window need and
# the machine lacks. Safe to run again: it does nothing when all is present.
set -euo pipefail

packages=(
  g++ clang cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev libxlsxwriter-dev
  fonts-wqy-microhei xvfb xauth imagemagick unzip
  desktop-file-utils appstream
  libclang-rt-14-dev time python3
  ripgrep  # the tiny-file yardstick of bench/io.sh
  acl      # setfacl, for the tests of saves that keep a file's ACL
)
# The benchmarks' Hyperscan yardstick; Debian builds it for amd64 only.
if [ "$(dpkg --print-architecture)" = amd64 ]; then packages+=(libhyperscan-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root (or install sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
