#!/usr/bin/env bash
# Colouring speed side by side over the same files: the byte walk (every byte
# through a 256-entry class table), `syntaxtool count`, `syntaxtool ansi` and,
# when installed, kate-syntax-highlighter's ANSI output (Debian package
# libkf5syntaxhighlighting-tools). Prints hyperfine's figures and the ratios
# of the medians: count / byte walk, and the peer / ansi.
#   bench/compare.sh [BUILD_DIR]     (a Release build; default build/)
# RUNS sets the runs per command (default 5). The corpora are generated once
# into bench/corpus/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$(cd "${1:-$root/build}" && pwd)/bin"
runs="${RUNS:-5}"
corpus="$root/bench/corpus"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$corpus"
[ -s "$corpus/vhdl_50mb.vhd" ] || "$bin/makecorpus" vhdl 50 "$corpus/vhdl_50mb.vhd"
[ -s "$corpus/c_50mb.c" ] || "$bin/makecorpus" c 50 "$corpus/c_50mb.c"

peer=""
command -v kate-syntax-highlighter >/dev/null && peer=kate-syntax-highlighter

median() { awk -F, -v name="$2" 'NR > 1 && $1 == name { print $4 }' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# compare LABEL FILE SCHEME PEER_SYNTAX
compare() {
  local label="$1" file="$2" scheme="$3" syntax="$4" csv="$work/$1.csv"
  local commands=(-n bytewalk "$bin/bytewalk $file"
                  -n count "$bin/syntaxtool count '$scheme' $file"
                  -n ansi "$bin/syntaxtool ansi '$scheme' $file")
  [ -n "$peer" ] && commands+=(-n peer "$peer -f ansi -s $syntax $file")
  echo "== $label: $file ($(wc -c <"$file") bytes)"
  hyperfine -N --warmup 1 --runs "$runs" --export-csv "$csv" "${commands[@]}"
  local walk count ansi
  walk="$(median "$csv" bytewalk)"; count="$(median "$csv" count)"; ansi="$(median "$csv" ansi)"
  echo "$label: count / byte walk = $(ratio "$count" "$walk")   (aim: at most 2)"
  if [ -n "$peer" ]; then
    echo "$label: $peer / ansi = $(ratio "$(median "$csv" peer)" "$ansi")   (aim: at least 20)"
  else
    echo "$label: kate-syntax-highlighter not installed: no peer ratio"
  fi
}

languages="$bin/System/Languages"
compare VHDL "$corpus/vhdl_50mb.vhd" "$languages/VHDL.syn" VHDL
compare C "$corpus/c_50mb.c" "$languages/C.syn" C
