#!/usr/bin/env bash
# A large VHDL file: the example counter over and over, whole lines, just
# under BYTES.
#   bench/make_big_vhdl.sh OUT BYTES
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: $0 OUT BYTES}" bytes="${2:?usage: $0 OUT BYTES}"
cp "$root/examples/counter.vhd" "$out.grow"
while [ "$(stat -c %s "$out.grow")" -lt "$bytes" ]; do
  cat "$out.grow" "$out.grow" >"$out.twice"
  mv "$out.twice" "$out.grow"
done
head -c "$bytes" "$out.grow" | sed '$d' >"$out"
rm -f "$out.grow"
