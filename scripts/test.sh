#!/usr/bin/env bash
# The test command: installs what is missing, checks the include order of the
# layers under src/, builds, and runs the whole test suite twice, once
# normally (every benchmark case once included) and once built with
# AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzzer for a
# few seconds from its seed corpus, and the browser rendering checks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/check_layers.py
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j2
bash scripts/build.sh build-asan -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j2
bash scripts/fuzz.sh 5
if [ -f scripts/browser_test.sh ]; then bash scripts/browser_test.sh build; fi
# The browser front end end to end in headless Chromium.
(cd tests/web && KV_BUILD="$PWD/../../build" node --test --test-concurrency=1)
echo "All tests passed."
