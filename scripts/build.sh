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
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
# Ninja starts no new job while the load is above the core count, so that
# several builds on one machine do not starve each other.
cmake --build "$dir" --parallel "$(nproc)" -- -l "$(nproc)"
