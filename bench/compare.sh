#!/usr/bin/env bash
# The colouring figures side by side, as ratios, pinned to one core:
#   count / byte walk           `syntaxtool count` against the byte walk
#   peer ansi / ansi            kate-syntax-highlighter -f ansi against `syntaxtool ansi`
#   peer html / html            the same for HTML, and the sizes of both pages
#   jump to end / byte walk     colour_bench JumpToEnd/FromTheTop against its byte walk
#   paint at middle / walk      widget_bench: the first paint after jumping to the
#                               middle against the byte walk of the text above it
#   typing, word wrap           widget_bench, in milliseconds
# The peer rows need kate-syntax-highlighter (Debian package
# libkf5syntaxhighlighting-tools); without it they are left out.
#   bench/compare.sh [BUILD_DIR]     (a Release build; default build/)
# PAIRS sets how many times each pair of commands runs, one after the other
# (default 5): a ratio is the median of the pairs' ratios. CORE names the
# core (default the last one). VHDL and C name the corpora; by default the
# real ones of bench/real_corpora.sh when its packages are installed, else
# generated ones, in BUILD_DIR/bench/corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
bin="$build/bin"
pairs="${PAIRS:-5}"
core="${CORE:-$(($(nproc) - 1))}"
corpus="$build/bench/corpus"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
languages="$bin/System/Languages"
pin=(taskset -c "$core")

mkdir -p "$corpus"
if [ -z "${VHDL:-}${C:-}" ] && "$root/bench/real_corpora.sh" "$corpus" 50 2>/dev/null; then
  VHDL="$corpus/real_vhdl_50mb.vhd" C="$corpus/real_c_50mb.c"
else
  [ -s "$corpus/vhdl_50mb.vhd" ] || "$bin/makecorpus" vhdl 50 "$corpus/vhdl_50mb.vhd"
  [ -s "$corpus/c_50mb.c" ] || "$bin/makecorpus" c 50 "$corpus/c_50mb.c"
  VHDL="${VHDL:-$corpus/vhdl_50mb.vhd}" C="${C:-$corpus/c_50mb.c}"
fi

peer=""
command -v kate-syntax-highlighter >/dev/null && peer=kate-syntax-highlighter

# Seconds that one run of the command takes, its output thrown away.
seconds() {
  local start="$EPOCHREALTIME"
  "${pin[@]}" "$@" >/dev/null
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# pair LABEL AIM -- COMMAND_A... -- COMMAND_B...: runs A and B one after the
# other PAIRS times; prints the medians and the median of the ratios B / A.
pair() {
  local label="$1" aim="$2" a=() b=() i ta tb
  shift 3
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  "${pin[@]}" "${a[@]}" >/dev/null; "${pin[@]}" "${b[@]}" >/dev/null  # warm the caches
  : >"$work/a"; : >"$work/b"; : >"$work/ratio"
  for ((i = 0; i < pairs; ++i)); do
    ta="$(seconds "${a[@]}")"; tb="$(seconds "${b[@]}")"
    echo "$ta" >>"$work/a"; echo "$tb" >>"$work/b"
    awk -v a="$ta" -v b="$tb" 'BEGIN { print b / a }' >>"$work/ratio"
  done
  printf '%-34s %8.3f s / %8.3f s = %6.2f   (aim: %s)\n' "$label" \
    "$(median <"$work/b")" "$(median <"$work/a")" "$(median <"$work/ratio")" "$aim"
}

# Median real time, in milliseconds, of one benchmark of a benchmark program
# run with its benchmarks interleaved.
benchmark_ms() {
  awk -F, -v name="\"$2_median\"" '$1 == name {
    print $3 * ($5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1e3 : 1) }' "$1"
}
run_benchmarks() {
  local program="$1" filter="$2" csv="$3"
  "${pin[@]}" "$bin/$program" --benchmark_filter="$filter" --benchmark_repetitions="$pairs" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$csv"
}
ms_ratio() { awk -v a="$1" -v b="$2" -v label="$3" -v aim="$4" \
  'BEGIN { printf "%-34s %8.1f ms / %7.1f ms = %6.2f   (aim: %s)\n", label, a, b, a / b, aim }'; }

echo "pinned to core $core, $pairs pairs; VHDL: $VHDL ($(wc -c <"$VHDL") bytes), C: $C ($(wc -c <"$C") bytes)"
for language in VHDL C; do
  file="${!language}" scheme="$languages/$language.syn"
  pair "$language count / byte walk" "at most 2" -- "$bin/bytewalk" "$file" -- "$bin/syntaxtool" count "$scheme" "$file"
  if [ -n "$peer" ]; then
    pair "$language peer ansi / ansi" "at least 25" -- "$bin/syntaxtool" ansi "$scheme" "$file" \
      -- "$peer" -f ansi -s "$language" "$file"
    pair "$language peer html / html" "at least 25" -- "$bin/syntaxtool" html "$scheme" "$file" \
      -- "$peer" -f html -s "$language" "$file"
    ours="$("$bin/syntaxtool" html "$scheme" "$file" | wc -c)"
    theirs="$("$peer" -f html -s "$language" "$file" | wc -c)"
    awk -v a="$ours" -v b="$theirs" -v label="$language html size / peer's" \
      'BEGIN { printf "%-34s %10d B / %10d B = %6.2f   (aim: at most 1)\n", label, a, b, a / b }'
  else
    echo "$language: kate-syntax-highlighter not installed: no peer rows"
  fi
done

run_benchmarks colour_bench 'BM_ByteWalk|JumpToEnd/FromTheTop' "$work/colour.csv"
ms_ratio "$(benchmark_ms "$work/colour.csv" JumpToEnd/FromTheTop)" "$(benchmark_ms "$work/colour.csv" BM_ByteWalk)" \
  "jump to end / byte walk" "at most 2.5"
run_benchmarks widget_bench 'PaintAfterJumpToMiddle|ByteWalkAboveTheMiddle|TypeOneCharacterOnLongLines|TypeKeyOnLongLinesShown|WordWrapOn' \
  "$work/widget.csv"
ms_ratio "$(benchmark_ms "$work/widget.csv" BM_PaintAfterJumpToMiddle)" \
  "$(benchmark_ms "$work/widget.csv" BM_ByteWalkAboveTheMiddle)" "paint at middle / walk above it" "at most 4"
for name in TypeOneCharacterOnLongLines TypeKeyOnLongLinesShown WordWrapOn; do
  printf '%-34s %8.2f ms\n' "$name" "$(benchmark_ms "$work/widget.csv" "BM_$name")"
done
