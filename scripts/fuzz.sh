#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz and runs every one of them for
# a few seconds from its seed corpus fuzz/corpus/<name>/ (new inputs go to a
# temporary directory, never into the source tree). Any crash, hang, leak or
# undefined behaviour fails the script; so does a missing clang.
# Usage: scripts/fuzz.sh [seconds per fuzzer, default 5] [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
dir="${2:-build-fuzz}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found (scripts/setup.sh installs it)" >&2
  exit 1
fi
CC=clang CXX=clang++ bash scripts/build.sh "$dir" -DKV_BUILD_FUZZ=ON -DKV_BUILD_TESTS=OFF \
  -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for src in fuzz/*.cpp; do
  name="$(basename "$src" .cpp)"
  seeds="fuzz/corpus/$name"
  if [ ! -d "$seeds" ]; then
    echo "fuzz: $name has no seed corpus $seeds" >&2
    status=1
    continue
  fi
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  mkdir -p "$work/$name"
  echo "fuzz: $name for ${seconds}s"
  if ! "$dir/$name" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -artifact_prefix="$work/" -print_final_stats=1 \
      "$work/$name" "$seeds" >"$work/$name.log" 2>&1; then
    echo "fuzz: $name FAILED" >&2
    tail -n 60 "$work/$name.log" >&2
    for a in "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-*; do
      [ -f "$a" ] && { echo "input $a:" >&2; od -c "$a" | head -n 20 >&2; }
    done
    status=1
    continue
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)|cov: ' "$work/$name.log" | tail -n 3
done
exit "$status"
