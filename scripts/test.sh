#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" asan
cd "$root/build-asan"
ctest --output-on-failure -j "$(nproc)" "$@"
