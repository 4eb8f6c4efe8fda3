#!/usr/bin/env bash
# The run command: installs what is missing, builds, and calculates the
# built-in default roof in demo/ (component DEMO). Leaves demo/DEMO.INP (the
# component file), demo/DEMO_DOC.OLI (the calculation document) and, where
# the renderer exists, demo/DEMO_DOC.html.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only what the demo runs: the program and its data tree (no test binaries).
KV_TARGETS="kv-tolp2 kv-qrm74 stage_data" bash scripts/build.sh build
mkdir -p demo
rm -f demo/DEMO.INP demo/DEMO_DOC.OLI demo/DEMO_DOC.html
(cd demo && ../scripts/kv-tolp2 --batch DEMO)
echo
echo "Component file:        $(pwd)/demo/DEMO.INP"
echo "Calculation document:  $(pwd)/demo/DEMO_DOC.OLI"
[ -f demo/DEMO_DOC.html ] && echo "Document as HTML:      $(pwd)/demo/DEMO_DOC.html"
exit 0
