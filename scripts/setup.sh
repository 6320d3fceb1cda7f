#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the benchmarks
# need. Safe to run again: it does nothing when everything is there.
#   scripts/setup.sh [--measure]   (--measure: also the real corpora's
#                                   packages and the peer highlighter)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-wayland
  libpcre2-dev libutf8proc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-wqy-zenhei xvfb xauth
  hyperfine ccache xdotool poppler-utils python3 dpkg-dev file
)
[ "${1:-}" = "--measure" ] && packages+=(ghdl-common linux-source-6.1 libkf5syntaxhighlighting-tools)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
