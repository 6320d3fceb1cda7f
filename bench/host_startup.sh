#!/usr/bin/env bash
# Start-up of texthost to its first painted window with the examples open,
# and a 100 MB file to its first painted screen. Each run renders the window
# offscreen (--screenshot) once it has painted and exits, so a run is the
# whole way from starting the process to the painted window.
# usage: bench/host_startup.sh [BIN-FOLDER]   (default build/bin of a Release
#        build: scripts/build.sh release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$root/build/bin}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/bench/make_big_vhdl.sh" "$work/big100.vhd" 100000000
ls -l "$work/big100.vhd" >&2

hyperfine --warmup 2 --runs "${RUNS:-10}" \
  -n "empty window" "$bin/texthost --screenshot $work/empty.png" \
  -n "examples" "$bin/texthost --screenshot $work/examples.png $root/examples/*" \
  -n "100 MB file" "$bin/texthost --screenshot $work/big.png $work/big100.vhd"
