#!/usr/bin/env bash
# The program as installed: `cmake --install` into a scratch root, then the
# installed launcher in an empty directory with no environment but HOME and
# PATH: --version, a batch run of a new component, the manual page.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
work="$root/work"
mkdir -p "$work"
cd "$work"
run() { env -i HOME="$work" PATH=/usr/bin:/bin "$root/usr/bin/kv-tolp2" "$@"; }
run --version | grep -q '^KV-TOLP2 [0-9]'
run --batch X >out.txt
grep -q '^Ergebnisse: gültig' out.txt
test -s X.INP && test -s X_DOC.OLI
test -d "$work/.local/share/kv-tolp2"
# A component file given as a path opens in its own directory.
mkdir -p sub && cp X.INP sub/Y.INP
(cd / && env -i HOME="$work" PATH=/usr/bin:/bin "$root/usr/bin/kv-tolp2" --batch "$work/sub/Y.INP" >/dev/null)
test -s sub/Y_DOC.OLI
# The connection program where the hand-off looks for it in the data tree.
"$root/usr/share/kv-tolp2/KV-QRM74/kv-qrm74" 2>/dev/null || test $? -eq 2
test -x "$root/usr/share/kv-tolp2/KV-QRM74/kv-qrm74"
test -s "$root/usr/share/man/man1/kv-tolp2.1.gz"
test -s "$root/usr/share/doc/kv-tolp2/copyright"
test -s "$root/usr/share/applications/kv-tolp2.desktop"
echo "installed program works"
