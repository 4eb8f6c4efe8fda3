#!/usr/bin/env bash
# Browser check of the HTML calculation document: renders the sample
# document (tests/document/fixtures/sample_document.oli) with
# "kv-tolp2 --html", then lets headless Chromium print it to PDF and take a
# screenshot. Fails when the HTML, the PNG or the PDF is missing or empty, or
# when the PDF has fewer pages than the sample's chapters need.
# Usage: bash scripts/browser_test.sh [build-dir]   (default: build)
# ctest runs it as the test Browser.document (label "browser").
# Results stay in <build-dir>/browser_test/ for a look.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
exe="$build/kv-tolp2"
out="$build/browser_test"
browser="${CHROMIUM:-/usr/bin/chromium}"

[ -x "$exe" ] || { echo "browser_test: $exe not built" >&2; exit 1; }
[ -x "$browser" ] || { echo "browser_test: $browser not installed (scripts/setup.sh installs chromium)" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cp tests/document/fixtures/sample_document.oli "$out/SAMPLE_DOC.OLI"
# The pictures come from the build's staged data (EXEC/KV-TOLP2/DATA/pictures).
(cd "$out" && EXEC="$(cd .. && pwd)/exec" "../$(basename "$exe")" --html SAMPLE)
[ -s "$out/SAMPLE_DOC.html" ] || { echo "browser_test: no HTML written" >&2; exit 1; }

profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
flags=(--headless --no-sandbox --disable-gpu --disable-quic --no-first-run
       --disable-background-networking --disable-component-update --disable-sync
       --user-data-dir="$profile" --hide-scrollbars)
url="file://$(cd "$out" && pwd)/SAMPLE_DOC.html"

timeout 180 "$browser" "${flags[@]}" --window-size=1000,1400 --screenshot="$out/sample.png" "$url" \
  >"$out/chromium.log" 2>&1 || true
timeout 180 "$browser" "${flags[@]}" --no-pdf-header-footer --print-to-pdf="$out/sample.pdf" "$url" \
  >>"$out/chromium.log" 2>&1 || true

fail=0
if [ ! -s "$out/sample.png" ] || [ "$(head -c 4 "$out/sample.png" | od -An -c | tr -d ' ')" != "211PNG" ]; then
  echo "browser_test: no screenshot (see $out/chromium.log)" >&2; fail=1
fi
if [ ! -s "$out/sample.pdf" ] || [ "$(head -c 4 "$out/sample.pdf")" != "%PDF" ]; then
  echo "browser_test: no PDF (see $out/chromium.log)" >&2; fail=1
else
  # Title page and six chapters, each on its own page at least.
  pages=$(grep -a -c "/Type /Page\b" "$out/sample.pdf" || true)
  if [ "$pages" -lt 7 ]; then echo "browser_test: PDF has $pages pages, expected 7 or more" >&2; fail=1; fi
fi
[ "$fail" -eq 0 ] && echo "browser_test: HTML, PNG and PDF written to $out"
exit "$fail"
