#!/usr/bin/env bash
# Stops the demo servers that scripts/demo/start.sh started (by the process ids it recorded).
set -euo pipefail
demo=${NORVANE_DEMO_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Norvane/demo}
for name in backend panel; do
  pidfile="$demo/$name.pid"
  [ -f "$pidfile" ] || continue
  pid=$(cat "$pidfile")
  # Only a process that is still the server we started.
  if kill -0 "$pid" 2>/dev/null && grep -q "norvane-$name" "/proc/$pid/cmdline" 2>/dev/null; then
    kill "$pid" && echo "demo: stopped the $name ($pid)"
  fi
  rm -f "$pidfile"
done
