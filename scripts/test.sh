#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
source "$here/scripts/env.sh"
ccache --zero-stats >/dev/null 2>&1 || true
start=$SECONDS
cmake --build "$build" -j "$jobs"
built=$SECONDS
echo "Build took $((built - start)) s on $jobs jobs."
ccache --show-stats 2>/dev/null | sed -n '/Cacheable calls/,/Misses/p' || true
# The suites that keep a company on a server run against a server of their own, started
# here and stopped when the run ends however it ends.
pgdir="$("$here/scripts/pg-test-server.sh" start)"
trap '"$here/scripts/pg-test-server.sh" stop "$pgdir"' EXIT
source "$pgdir/env"
cd "$build"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@" || status=$?
echo "Build took $((built - start)) s, tests took $((SECONDS - built)) s."
exit $status
