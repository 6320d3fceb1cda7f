#!/usr/bin/env bash
# Resident memory of texthost under xvfb-run with one large file open and
# coloured to its end (the editor colours ahead while idle): the window
# alone, 100 MB of VHDL, and 100 MB of 9-byte lines. A figure is read from
# /proc once the resident size has stayed the same for three seconds: the
# peak (VmHWM) and the size then (VmRSS), in megabytes.
#   bench/host_memory.sh [BIN-FOLDER]   (default build/bin of a Release build)
# MEGABYTES sets the size of the two files (default 100).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$root/build/bin}"
megabytes="${MEGABYTES:-100}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/bench/make_big_vhdl.sh" "$work/big.vhd" $((megabytes * 1000000))
head -c $((megabytes * 1000000)) < <(yes abcdefgh) >"$work/short.txt"

status_mb() { awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# measure LABEL [FILE]
measure() {
  local label="$1" pid rss last="" steady=0
  shift
  xvfb-run -a bash -c 'echo $$ >"$0"; exec "$@"' "$work/pid" "$bin/texthost" "$@" >/dev/null 2>&1 &
  local runner=$!
  while [ ! -s "$work/pid" ]; do sleep 0.1; done
  pid="$(cat "$work/pid")"
  rm -f "$work/pid"
  while [ "$steady" -lt 3 ]; do
    sleep 1
    rss="$(status_mb "$pid" VmRSS)"
    if [ "$rss" = "$last" ]; then steady=$((steady + 1)); else steady=0; fi
    last="$rss"
  done
  printf '%-28s peak %8s MB, resident %8s MB\n' "$label" "$(status_mb "$pid" VmHWM)" "$rss"
  kill "$pid"
  wait "$runner" || true
}

measure "window alone"
measure "$megabytes MB of VHDL" "$work/big.vhd"
measure "$megabytes MB of 9-byte lines" "$work/short.txt"
