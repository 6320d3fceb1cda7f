#!/usr/bin/env bash
# Configures and builds one build folder.
#   scripts/build.sh [release|asan]   (release: build/, asan: build-asan/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

case "${1:-release}" in
  release) dir="$root/build"; options=(-DCMAKE_BUILD_TYPE=Release) ;;
  asan)    dir="$root/build-asan"; options=(-DCMAKE_BUILD_TYPE=Debug -DTE_SANITIZE=ON -DTE_BUILD_BENCH=OFF
                                            "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g") ;;
  *) echo "usage: $0 [release|asan]" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
