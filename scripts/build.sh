#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
# ccache shares compiled objects between checkouts of the same tree.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
# Debug information would otherwise tie every object to its build folder's
# path, and no two checkouts would share one.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Precompiled headers: ccache reuses an object built with one only when told
# that the header's macros and time stamps do not matter.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
# Ninja starts no new job while the load is above the core count, so that
# several builds on one machine do not starve each other.
cmake --build "$dir" --parallel "$(nproc)" -- -l "$(nproc)"
