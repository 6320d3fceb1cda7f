#!/usr/bin/env bash
# Corpora of real code that no one here wrote, from Debian's packages (needed
# only to measure, never by the project): the VHDL library sources of
# ghdl-common repeated, and the C files of the kernel's fs/, kernel/, mm/ and
# drivers/net/ from linux-source-6.1, each cut at the first line end after
# MEGABYTES.
#   bench/real_corpora.sh OUT_DIR [MEGABYTES]     (default 50)
# Writes OUT_DIR/real_vhdl_NNmb.vhd and OUT_DIR/real_c_NNmb.c, once.
set -euo pipefail
out="${1:?usage: $0 OUT_DIR [MEGABYTES]}"
megabytes="${2:-50}"
bytes=$((megabytes << 20))
vhdl="$out/real_vhdl_${megabytes}mb.vhd"
c="$out/real_c_${megabytes}mb.c"
kernel=/usr/src/linux-source-6.1.tar.xz
mkdir -p "$out"

# FILE.part, holding more than the wanted bytes, cut after the line that
# reaches them, becomes FILE.
cut_into() {
  local rest
  rest="$(tail -c +$((bytes + 1)) "$1.part" | { head -n 1; cat >/dev/null; } | wc -c)"
  truncate -s $((bytes + rest)) "$1.part"
  mv "$1.part" "$1"
}

if [ ! -s "$vhdl" ]; then
  sources="$(dpkg -L ghdl-common 2>/dev/null | grep -E '\.vhdl?$' | LC_ALL=C sort)" ||
    { echo "$0: install ghdl-common for the VHDL corpus (scripts/setup.sh --measure)" >&2; exit 1; }
  size="$(echo "$sources" | xargs cat | wc -c)"
  for _ in $(seq $((bytes / size + 1))); do echo "$sources" | xargs cat; done >"$vhdl.part"
  cut_into "$vhdl"
fi

if [ ! -s "$c" ]; then
  [ -f "$kernel" ] || { echo "$0: install linux-source-6.1 for the C corpus (scripts/setup.sh --measure)" >&2; exit 1; }
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  tar -xJf "$kernel" -C "$work" --wildcards 'linux-source-6.1/fs/*.c' 'linux-source-6.1/kernel/*.c' \
    'linux-source-6.1/mm/*.c' 'linux-source-6.1/drivers/net/*.c'
  (cd "$work/linux-source-6.1" && find fs kernel mm drivers/net -name '*.c' | LC_ALL=C sort | xargs cat) >"$c.part"
  cut_into "$c"
fi
