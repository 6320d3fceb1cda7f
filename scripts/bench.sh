#!/usr/bin/env bash
# Builds the Release tree and runs one benchmark program of build/bin/
# (all of them without an argument). Extra arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" release
cd "$root/build/bin"
if [ $# -gt 0 ]; then
  program="$1"; shift
  exec "./$program" "$@"
fi
for program in *_bench; do
  [ -x "$program" ] && "./$program"
done
