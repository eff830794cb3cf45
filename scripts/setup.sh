#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and configures the build.
# zbar-tools gives the tests a real barcode reader (zbarimg), which reads the printed labels
# back; fonts-dejavu-core is the labels' font, so a label page is the same picture everywhere.
# fonts-lohit-deva gives the windows a Devanagari font, so Hindi and Marathi names of parties
# and items show as letters, not boxes. lintian checks the Debian package; openbox is the real
# window manager the desktop tests run the windows under (on Xvfb), x11-utils their xprop and xwininfo,
# libxtst-dev the X test extension through which the key tests type as a keyboard does, libxcb1-dev
# the X connection on which the program holds keys typed ahead of a window that opens.
# poppler-utils gives the tests pdftotext, which reads a page printer's PDF back line by line.
# xdotool and x11-apps' xwd type keys and take pictures of the screen for a developer trying the
# windows by hand under tests/desktop/under-openbox.sh (the tests type through the X test
# extension themselves).
# libicu-dev gives the character properties of Unicode (white space, default-ignorable) by which
# a one-line text's blanks and invisible characters are told.
# libpq-dev is the client library of a company kept on a PostgreSQL server; postgresql the
# server the tests start for themselves (scripts/pg-test-server.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlcipher-dev sqlcipher
  libssl-dev libxlsxwriter-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev zbar-tools
  xvfb xauth
  fonts-lohit-deva fonts-dejavu-core
  dpkg-dev fakeroot file desktop-file-utils lintian
  openbox x11-utils libxtst-dev libxcb1-dev poppler-utils
  libpq-dev postgresql xdotool x11-apps libicu-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --packages-only: the packages alone (scripts/package.sh configures a build of its own).
if [ "${1:-}" = "--packages-only" ]; then
  exit 0
fi

# The compiler cache is shared by every clone on this machine; its base directory makes
# paths relative, so a fresh clone in another folder hits the same entries.
source "$here/scripts/env.sh"
ccache --max-size=5G >/dev/null 2>&1 || true

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=
fi
