#!/usr/bin/env bash
# Installs, with apt-get, what one kind of work needs and the machine lacks.
# Safe to run again: it does nothing when all is present.
#   scripts/install-deps.sh programs    the window and vextora-cli (make run)
#   scripts/install-deps.sh tests       the above, and every test in both builds (make test, tsan, fuzz)
#   scripts/install-deps.sh bench       the tests' set, the benchmarks and their yardsticks (make bench, stress)
#   scripts/install-deps.sh screenshot  the programs' set and a virtual X server (make screenshot)
set -euo pipefail

# Every package a link line or a build step of the two programs needs: libxlsxwriter
# links zlib, so its -dev package is named even though few machines lack it.
programs=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libcli11-dev nlohmann-json3-dev libxlsxwriter-dev zlib1g-dev
  fonts-wqy-microhei
)
tests=(
  "${programs[@]}"
  clang libclang-rt-14-dev   # the sanitizer and fuzzing build
  libgtest-dev libgmock-dev
  xvfb xauth                 # the journey test's virtual X server
  unzip                      # the XLSX export test reads the workbook back
  acl                        # the save tests set an ACL with setfacl
  desktop-file-utils appstream
)
bench=(
  "${tests[@]}"
  libbenchmark-dev time python3
  ripgrep  # the tiny-file yardstick of bench/io.sh
)
# The benchmarks' Hyperscan yardstick; Debian builds it for amd64 only.
if [ "$(dpkg --print-architecture)" = amd64 ]; then bench+=(libhyperscan-dev); fi
screenshot=("${programs[@]}" xvfb xauth)

set_name=${1:-tests}
case "$set_name" in
  programs) packages=("${programs[@]}") ;;
  tests) packages=("${tests[@]}") ;;
  bench) packages=("${bench[@]}") ;;
  screenshot) packages=("${screenshot[@]}") ;;
  *) echo "usage: $0 programs|tests|bench|screenshot" >&2; exit 2 ;;
esac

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
