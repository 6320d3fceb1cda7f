#!/usr/bin/env bash
# Two Release builds side by side in one run, pinned to one core: for each
# measure the commands of both builds (and the byte walk and the peer) take
# turns round by round, so that both see the same machine. Prints, per build,
# the medians and ratios of bench/compare.sh: count / byte walk, the peer's
# ANSI and HTML / ours, the jump to the end / its byte walk, the first paint
# in the middle / the byte walk above it, typing and word wrap.
#   bench/compare_builds.sh BEFORE_BUILD AFTER_BUILD
# ROUNDS (default 5), CORE (default the last one), VHDL and C (the corpora;
# default those of bench/real_corpora.sh in AFTER_BUILD/bench/corpus) as in
# bench/compare.sh. The peer is kate-syntax-highlighter (Debian package
# libkf5syntaxhighlighting-tools); without it its figures are left out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
before="$(cd "${1:?usage: $0 BEFORE_BUILD AFTER_BUILD}" && pwd)/bin"
after="$(cd "${2:?usage: $0 BEFORE_BUILD AFTER_BUILD}" && pwd)/bin"
rounds="${ROUNDS:-5}"
pin=(taskset -c "${CORE:-$(($(nproc) - 1))}")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -z "${VHDL:-}${C:-}" ]; then
  "$root/bench/real_corpora.sh" "$(dirname "$after")/bench/corpus" 50
  VHDL="$(dirname "$after")/bench/corpus/real_vhdl_50mb.vhd" C="$(dirname "$after")/bench/corpus/real_c_50mb.c"
fi
peer=""
command -v kate-syntax-highlighter >/dev/null && peer=kate-syntax-highlighter

# time NAME COMMAND...: adds the seconds of one run to the figures of NAME.
time_into() {
  local name="$1" start="$EPOCHREALTIME"
  shift
  "${pin[@]}" "$@" >/dev/null
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", b - a }' >>"$work/$name"
}
median() { sort -g "$work/$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# benchmarks NAME PROGRAM FILTER: adds each benchmark's time in milliseconds
# to the figures of NAME.BENCHMARK (BM_WordWrapOn was BM_WordWrapOnCountsAllRows
# in older builds).
benchmarks() {
  "${pin[@]}" "$2" --benchmark_filter="$3" --benchmark_format=csv 2>/dev/null |
    awk -F, -v out="$work/$1" 'NR > 1 && $1 ~ /"/ { gsub(/"/, "", $1); sub(/.*\//, "", $1); sub(/CountsAllRows$/, "", $1)
      print $3 * ($5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "s" ? 1e3 : 1) >> (out "." $1) }'
}

for ((round = 0; round < rounds; ++round)); do
  for language in VHDL C; do
    file="${!language}"
    time_into "walk.$language" "$after/bytewalk" "$file"
    for build in before after; do
      bin="${!build}" scheme="${!build}/System/Languages/$language.syn"
      for command in count ansi html; do time_into "$build.$command.$language" "$bin/syntaxtool" "$command" "$scheme" "$file"; done
    done
    if [ -n "$peer" ]; then
      for format in ansi html; do time_into "peer.$format.$language" "$peer" -f "$format" -s "$language" "$file"; done
    fi
  done
  for build in before after; do
    benchmarks "$build.colour" "${!build}/colour_bench" 'BM_ByteWalk|JumpToEnd/FromTheTop'
    benchmarks "$build.widget" "${!build}/widget_bench" \
      'PaintAfterJumpToMiddle|ByteWalkAboveTheMiddle|TypeOneCharacterOnLongLines|TypeKeyOnLongLinesShown|WordWrapOn'
  done
done

echo "pinned to ${pin[*]:2}, $rounds rounds; VHDL: $VHDL, C: $C"
for build in before after; do
  echo "== $build: ${!build}"
  for language in VHDL C; do
    walk="$(median "walk.$language")"
    awk -v l="$language" -v w="$walk" -v c="$(median "$build.count.$language")" \
      'BEGIN { printf "%-5s count / byte walk        %7.3f s / %6.3f s = %6.2f   (aim: at most 2)\n", l, c, w, c / w }'
    if [ -n "$peer" ]; then
      for format in ansi html; do
        awk -v l="$language" -v f="$format" -v p="$(median "peer.$format.$language")" -v o="$(median "$build.$format.$language")" \
          'BEGIN { printf "%-5s peer %s / %s         %7.3f s / %6.3f s = %6.2f   (aim: at least 25)\n", l, f, f, p, o, p / o }'
      done
    fi
  done
  awk -v j="$(median "$build.colour.FromTheTop")" -v w="$(median "$build.colour.BM_ByteWalk")" \
    'BEGIN { printf "jump to end / byte walk        %7.1f ms / %5.1f ms = %5.2f   (aim: at most 2.5)\n", j, w, j / w }'
  awk -v p="$(median "$build.widget.BM_PaintAfterJumpToMiddle")" -v w="$(median "$build.widget.BM_ByteWalkAboveTheMiddle")" \
    'BEGIN { printf "paint at middle / walk above  %7.1f ms / %5.1f ms = %5.2f   (aim: at most 4)\n", p, w, p / w }'
  for name in TypeOneCharacterOnLongLines TypeKeyOnLongLinesShown WordWrapOn; do
    printf '%-30s %7.2f ms\n' "$name" "$(median "$build.widget.BM_$name")"
  done
done
