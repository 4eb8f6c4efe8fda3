#!/usr/bin/env bash
# Installs every package the build, the tests and the demo need (Debian 12).
# Safe to run again: apt-get skips what is installed.
set -euo pipefail
# clang with its runtime libraries builds the fuzzers (-fsanitize=fuzzer).
PKGS=(cmake ninja-build g++ python3 libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcpp-httplib-dev pkg-config chromium fonts-liberation nodejs
      clang libclang-rt-14-dev dpkg-dev lintian poppler-utils)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Another apt or dpkg run (an update in the background) holds the lock for a
# while: wait for it up to ten minutes instead of failing.
APT_WAIT=(-o DPkg::Lock::Timeout=600)
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${missing[*]} (waits while another package manager runs)"
  $SUDO apt-get "${APT_WAIT[@]}" update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${APT_WAIT[@]}" install -y --no-install-recommends "${missing[@]}"
fi
# The browser tests drive the Debian chromium through playwright-core (npm;
# it downloads no browser).
if ! command -v npm >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${APT_WAIT[@]}" install -y --no-install-recommends npm
fi
(cd "$(dirname "$0")/../tests/web" && npm ci --no-audit --no-fund --loglevel=error)
