#!/usr/bin/env bash
# Runs a command on a screen of its own under a real window manager: a fresh Xvfb of the size
# given (1366x768 if none) with Debian's openbox managing it, so that the windows get the
# frames, the placement and the maximizing a user's desktop gives them, which the offscreen
# platform cannot show. The command sees DISPLAY and QT_QPA_PLATFORM=xcb.
#   tests/desktop/under-openbox.sh [WIDTHxHEIGHT] command [arguments...]
set -euo pipefail
size=1366x768
if [[ "${1:-}" =~ ^[0-9]+x[0-9]+$ ]]; then
  size="$1"
  shift
fi
for program in Xvfb openbox; do
  command -v "$program" >/dev/null || { echo "under-openbox: $program is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
work="$(mktemp -d)"
cleanup() {
  # A test may have held the window manager still; it goes on to take the signal.
  [ -n "${wm:-}" ] && { kill "$wm" 2>/dev/null; kill -CONT "$wm" 2>/dev/null; } || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number once it takes connections.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "under-openbox: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
# openbox runs its start-up command once it manages the screen.
HOME="$work" openbox --sm-disable --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  [ -e "$work/managed" ] && break
  sleep 0.05
done
[ -e "$work/managed" ] || { echo "under-openbox: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
export DOVRANE_DESKTOP_SCREEN="$size"
# The window manager's process, for the tests that hold it still as a slow computer does.
export DOVRANE_WINDOW_MANAGER_PID="$wm"
status=0
"$@" || status=$?
exit $status
