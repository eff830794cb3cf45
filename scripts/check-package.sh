#!/usr/bin/env bash
# Unpacks a Dovrane package into a clean folder (as dpkg would install it, under usr/) and
# proves the installed program runs from there: no path of the build folder is left in it,
# every library it loads comes from the package or the system, and `dovrane --check` makes
# and opens a company.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
package="${1:?usage: check-package.sh dovrane_<version>_amd64.deb}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
program="$root/usr/bin/dovrane"
fail() { echo "check-package: $*" >&2; exit 1; }

[ -x "$program" ] || fail "the package holds no usr/bin/dovrane"
[ -f "$root/usr/share/applications/dovrane.desktop" ] || fail "the package holds no desktop entry"
for size in 16 32 48 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/dovrane.png" ] || fail "no ${size}x${size} icon"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/dovrane.desktop"
fi

# The run paths: relative to the program itself, never the build folder.
libraries=("$root"/usr/lib/*/dovrane/*.so)
[ -f "${libraries[0]}" ] || fail "the package holds none of the program's libraries"
for file in "$program" "${libraries[@]}"; do
  runpath="$(readelf -d "$file" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p;s/.*(RPATH).*\[\(.*\)\]/\1/p')"
  case "$runpath" in
    '$ORIGIN'*) ;;
    *) fail "$(basename "$file") has the run path '$runpath'" ;;
  esac
done
if grep -rlF "$here/build" "$root" >/dev/null; then
  fail "the installed files name the build folder: $(grep -rlF "$here/build" "$root" | head -n 3)"
fi
# Every library of the program's own comes from the unpacked package.
if ldd "$program" | grep -F "$here" >/dev/null; then
  fail "the installed program loads libraries from the build: $(ldd "$program" | grep -F "$here")"
fi
if ldd "$program" | grep -q "not found"; then
  fail "libraries not found: $(ldd "$program" | grep "not found")"
fi

# Started from where it is installed, with nothing of the build folder in reach.
env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen HOME="$root/home" "$program" --check
"$program" --version
"$program" --help | grep -q -- "--check" || fail "dovrane --help does not name --check"
if "$program" --no-such-option >/dev/null 2>&1; then
  fail "dovrane takes an unknown option without a word"
fi

# Debian's own checks of the package: errors and warnings fail it (pedantic notes are shown).
if command -v lintian >/dev/null; then
  lintian --pedantic --fail-on error,warning "$package" 2>&1 | grep -v "running with root privileges" || true
  lintian --pedantic --fail-on error,warning "$package" >/dev/null 2>&1 || fail "lintian finds errors or warnings"
fi
echo "check-package: $(basename "$package") installs and runs."
