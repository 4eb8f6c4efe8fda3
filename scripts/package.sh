#!/usr/bin/env bash
# Builds the Debian package kv-tolp2_<version>_<arch>.deb in build-pkg/
# (an optimised build of the program and its data tree, CPack's DEB generator
# with the run-time dependencies dpkg-shlibdeps finds) and checks it with
# lintian. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
KV_TARGETS="kv-tolp2 kv-qrm74 stage_data package_files" bash scripts/build.sh build-pkg -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
(cd build-pkg && cpack -G DEB >/dev/null)
deb="$(ls build-pkg/kv-tolp2_*.deb | head -n1)"
# Errors fail the build; warnings and notes are printed.
lintian --fail-on error "$deb"
echo "Package: $(pwd)/$deb"
