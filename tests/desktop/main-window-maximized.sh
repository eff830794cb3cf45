#!/usr/bin/env bash
# The program as a user starts it, on a desktop: its main window comes up maximized, framed by
# the window manager on the screen. Run under under-openbox.sh with the program's path:
#   tests/desktop/under-openbox.sh 1366x768 tests/desktop/main-window-maximized.sh build/bin/dovrane
set -euo pipefail
program="${1:?usage: main-window-maximized.sh path/to/dovrane}"
home="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$home"' EXIT
# A day-first locale: no start-up warning stands in front of the main window.
DOVRANE_HOME="$home" LC_TIME=en_GB.UTF-8 "$program" >"$home/out.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 200); do
  window="$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Dovrane v[0-9.]*".*/\1/p' | head -n 1)"
  if [ -n "$window" ] && xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; then
    break
  fi
  sleep 0.05
done
[ -n "$window" ] || { echo "the main window never came up"; cat "$home/out.log"; exit 1; }
state="$(xprop -id "$window" _NET_WM_STATE)"
echo "$state"
case "$state" in
  *_NET_WM_STATE_MAXIMIZED_VERT*_NET_WM_STATE_MAXIMIZED_HORZ*|*_NET_WM_STATE_MAXIMIZED_HORZ*_NET_WM_STATE_MAXIMIZED_VERT*) ;;
  *) echo "the main window is not maximized"; xwininfo -id "$window"; exit 1 ;;
esac
screen="$(xwininfo -root | sed -n 's/^ *Width: //p')"
width="$(xwininfo -id "$window" | sed -n 's/^ *Width: //p')"
[ "$width" = "$screen" ] || { echo "the main window is $width wide on a screen of $screen"; exit 1; }
echo "the main window is maximized, $width wide"
