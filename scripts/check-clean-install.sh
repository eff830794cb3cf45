#!/usr/bin/env bash
# Installs a Dovrane package on a clean Debian 12 made by debootstrap in a folder of its own
# (needs root and the network to the Debian archive this machine's apt sources name), then starts the installed program there:
# `dovrane --check` makes and opens a company. Proves that the package's dependencies are
# complete. Not run by CI (it downloads a whole system); run it before a release:
#   scripts/check-clean-install.sh build-release/dovrane_1.0.0_amd64.deb [folder]
set -euo pipefail
package="$(realpath "${1:?usage: check-clean-install.sh dovrane_<version>_amd64.deb [folder]}")"
root="${2:-/tmp/dovrane-clean-bookworm}"
# The Debian archive this machine's own apt sources name (one-line or deb822 form), unless
# DEBIAN_MIRROR names another: no address is built into the project.
machine_mirror() {
  local uri
  uri=$(grep -hsE '^\s*deb\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        grep -v -e security -e updates | sed -E 's/^\s*deb\s+(\[[^]]*\]\s+)?//' | awk '{print $1; exit}')
  if [ -z "$uri" ]; then
    uri=$(grep -hsE '^\s*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security |
          awk '{print $2; exit}')
  fi
  printf '%s' "$uri"
}
mirror="${DEBIAN_MIRROR:-$(machine_mirror)}"
[ -n "$mirror" ] || { echo "No Debian archive found in this machine's apt sources: name one in DEBIAN_MIRROR" >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
cleanup() { umount "$root/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount -t proc proc "$root/proc"
cp "$package" "$root/tmp/"
name="$(basename "$package")"
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive \
  sh -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/$name"
echo "Installed; what the package pulled in:"
chroot "$root" dpkg-query -W -f='${Package} ${Version}\n' | wc -l
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root QT_QPA_PLATFORM=offscreen LC_TIME=C.UTF-8 \
  /usr/bin/dovrane --check
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin /usr/bin/dovrane --version
