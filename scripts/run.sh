#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the player on its embedded settings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${NORVANE_BUILD_DIR:-$root/build}
exec "$build/src/norvane-player" "$@"
