#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the player on its embedded settings
# (with the demo backend and panel when those settings point at the local default backend).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${NORVANE_BUILD_DIR:-$root/build}

# Settings in force: a ".env" beside the program overrides the one compiled in. When they name the
# local default backend, start the demo backend and panel first (unless something already listens).
env_file="$build/src/.env"
[ -f "$env_file" ] || env_file="$build/src/config/.env"
api_url=$(sed -n 's/^API_URL=//p' "$env_file" 2>/dev/null | tr -d '\r"'"'"'' | head -n1 || true)
if [ "${api_url%/}" = "http://127.0.0.1:8470/api" ]; then
  "$root/scripts/demo/start.sh" "$build" || echo "run: the demo servers did not start; starting the player anyway" >&2
fi

exec "$build/src/norvane-player" "$@"
