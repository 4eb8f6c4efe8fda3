#!/usr/bin/env bash
# Configures and builds into the given directory (default: build) with any
# extra CMake arguments.  Usage: scripts/build.sh [dir] [cmake args...]
# KV_TARGETS (space-separated) builds only those targets, e.g. the demo's.
# Uses ccache when it is installed (several checkouts share one cache).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"; shift || true
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
  export CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
targets=()
for t in ${KV_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" "${targets[@]}"
