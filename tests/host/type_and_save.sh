#!/usr/bin/env bash
# Drives texthost with real input events on the X server of the caller
# (xvfb-run): opens FILE, types TEXT at the start of the text, saves with
# Ctrl+S and quits with Ctrl+Q. Exits with texthost's status.
# usage: type_and_save.sh TEXTHOST FILE TEXT
set -euo pipefail
host="$1" file="$2" text="$3"
unset QT_QPA_PLATFORM
"$host" "$file" &
pid=$!
# The window is titled after its file once the file is open.
window="$(timeout 60 xdotool search --sync --onlyvisible --name "$(basename "$file")" | head -n 1)"
xdotool windowfocus --sync "$window"
xdotool type --delay 10 "$text"
xdotool key ctrl+s
xdotool key ctrl+q
timeout 60 tail --pid="$pid" -f /dev/null
wait "$pid"
