#!/usr/bin/env bash
# Builds the host and the server, then starts the host on the example files.
# Arguments, when given, go to the host instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" release
host="$root/build/bin/texthost"
if [ $# -gt 0 ]; then
  exec "$host" "$@"
fi
exec "$host" --list-processes
