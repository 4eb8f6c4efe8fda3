#!/usr/bin/env bash
# The test command: installs what is missing, checks the include order of the
# layers under src/, builds, and runs the whole test suite through ctest:
# the unit tests, every benchmark case once and the browser tests (label
# "browser": the front end in headless Chromium and the printed calculation
# document). Then the unit tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and every fuzzer for a few seconds from its
# seed corpus, and the Debian package built and checked with lintian. The
# project's own code is built with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/check_layers.py
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j2
bash scripts/build.sh build-asan -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
# The browser tests drive the program of the normal build; they ran above.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j2 --label-exclude browser
bash scripts/fuzz.sh 5
bash scripts/package.sh
echo "All tests passed."
