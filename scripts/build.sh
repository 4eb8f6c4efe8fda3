#!/usr/bin/env bash
# Configures and builds into the given directory (default: build) with any
# extra CMake arguments.  Usage: scripts/build.sh [dir] [cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"; shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir"
