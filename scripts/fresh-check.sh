#!/usr/bin/env bash
# Runs README's quick start (`make run`, then `make test`) on a clone of this
# repository's HEAD inside a minimal Debian 12 root: debootstrap's minbase with
# only a compiler, CMake, make and git added, as a new machine has. A package
# that some link line or test needs and install-deps.sh forgets fails here even
# where the development machine happens to have it.
#
# Needs root and the network. The bare root is made once and kept in
# $FRESH_ROOT (default /var/tmp/vextora-fresh-root); each run copies it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${FRESH_ROOT:-/var/tmp/vextora-fresh-root}
[ "$(id -u)" -eq 0 ] || { echo "fresh-check needs root (debootstrap and chroot)" >&2; exit 2; }

mirror=${DEBIAN_MIRROR:-$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)}
mirror=${mirror:-http://deb.debian.org/debian}

if [ ! -f "$cache/base/.complete" ]; then
  command -v debootstrap >/dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap; }
  rm -rf "$cache/base"
  mkdir -p "$cache"
  echo "Making the minimal Debian 12 root in $cache/base (once; a few minutes)"
  debootstrap --variant=minbase --include=g++,cmake,make,git,ca-certificates \
    bookworm "$cache/base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { echo "debootstrap failed; see $cache/debootstrap.log" >&2; exit 1; }
  touch "$cache/base/.complete"
fi

root=$cache/run
rm -rf "$root"
cp -a "$cache/base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
[ -f /etc/apt/sources.list.d/debian.sources ] && cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
git clone -q "$here" "$root/project"
mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"
trap 'umount "$root/proc" "$root/dev" 2>/dev/null || true' EXIT

log=$cache/run.log
echo "Running make run, then make test, in the root (the log: $log)"
status=0
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  bash -c 'cd /project && make run && make test' >"$log" 2>&1 || status=$?
tail -n 15 "$log"
if [ "$status" -eq 0 ]; then
  echo "fresh-check: make run and make test passed in a minimal Debian 12 root"
else
  echo "fresh-check: failed with status $status; the whole log: $log" >&2
fi
exit "$status"
