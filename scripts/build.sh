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
# Ninja starts no new job while the load is above the core count plus two, so
# that several builds on one machine do not starve each other; the margin keeps
# a machine of its own busy (a load of exactly the core count would leave a
# core idle now and then). VORLITH_LOAD_LIMIT sets another limit, 0 none.
jobs=$(nproc)
limit=${VORLITH_LOAD_LIMIT:-$((jobs + 2))}
if [ "$limit" = 0 ]; then
  cmake --build "$dir" --parallel "$jobs"
else
  cmake --build "$dir" --parallel "$jobs" -- -l "$limit"
fi
