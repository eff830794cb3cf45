#!/usr/bin/env bash
# Builds a Release of the program (no tests, no benchmarks) in build-release/ and makes the
# Debian package dovrane_<version>_amd64.deb there. Prints the package's path last.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" --packages-only
source "$here/scripts/env.sh"
release="${DOVRANE_RELEASE_DIR:-$here/build-release}"
if [ ! -f "$release/build.ninja" ]; then
  cmake -S "$here" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DDOVRANE_TESTS=OFF -DDOVRANE_BENCH=OFF
fi
cmake --build "$release" -j "$jobs" --target dovrane
(cd "$release" && cpack -G DEB >/dev/null)
package="$(ls -t "$release"/dovrane_*_amd64.deb | head -n 1)"
echo "Package: $package ($(du -k "$package" | cut -f1) KiB)"
dpkg-deb -f "$package" Depends Recommends | sed 's/^/  /'
echo "$package"
