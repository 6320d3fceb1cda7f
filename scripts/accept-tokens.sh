#!/usr/bin/env bash
# Makes the colours the last reference test run wrote (*.tokens.new beside
# the references in tests/languages/reference/) the new references. Look at
# each difference first: git diff shows what was accepted.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob
accepted=0
for proposed in "$root"/tests/languages/reference/*.tokens.new; do
  mv -f "$proposed" "${proposed%.new}"
  echo "accepted ${proposed#"$root"/}"
  accepted=$((accepted + 1))
done
echo "$accepted reference(s) accepted"
