# Sourced by the scripts: the shared compiler cache and the build folder.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dovrane-ccache}"
export CCACHE_BASEDIR="$here"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
# Remembers the hashes of headers between compiles (the precompiled headers are big).
export CCACHE_INODECACHE=1
build="${DOVRANE_BUILD_DIR:-$here/build}"
# DOVRANE_JOBS caps the parallel jobs of the build and of ctest (default: every core).
jobs="${DOVRANE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
