#!/usr/bin/env bash
# Builds the host and the server, then opens the example files in the host's
# window. Arguments, when given, go to the host instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" release
host="$root/build/bin/texthost"
if [ $# -gt 0 ]; then
  exec "$host" "$@"
fi
# A Qt platform the user chose (offscreen, vnc, wayland...) needs no X display.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MESSAGE
run.sh: there is no display to open the window on (DISPLAY is not set).
To see the window without a display, save a picture of it:
    $host --screenshot window.png $root/examples/*
or run the window on a virtual display:
    xvfb-run -a $host $root/examples/*
or choose a Qt platform, for example a VNC server on port 5900:
    QT_QPA_PLATFORM=vnc $0
MESSAGE
  exit 1
fi
exec "$host" "$root"/examples/*
