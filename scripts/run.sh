#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
source "$here/scripts/env.sh"
cmake --build "$build" -j "$jobs" --target dovrane
exec "$build/bin/dovrane" "$@"
