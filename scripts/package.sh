#!/usr/bin/env bash
# Builds the Debian package: a Release build without tests into
# build-package/, laid out by `cmake --install` and packed by CPack.
#   scripts/package.sh          -> build-package/textedit_VERSION_ARCH.deb
# Install it with: sudo apt install ./build-package/textedit_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
dir="$root/build-package"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTE_BUILD_TESTS=OFF -DTE_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/textedit_*.deb
