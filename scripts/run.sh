#!/usr/bin/env bash
# Installs what the project needs, builds it and starts the player on its embedded settings
# (with the demo backend and panel when those settings point at the local default backend).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${NORVANE_BUILD_DIR:-$root/build}

# Settings in force: a ".env" beside the program overrides the one compiled in. A ".env" that this
# script wrote itself (for the demo, marked below) does not count as the user's: it is made again
# from the compiled-in settings on every run, so a rebuild with other settings is never shadowed.
compiled="$build/src/config/.env"
beside="$build/src/.env"
marker="# Written by scripts/run.sh for the demo servers"
if [ -f "$beside" ] && ! head -n1 "$beside" | grep -qxF "$marker"; then
  env_file="$beside"
  own_settings=1
else
  rm -f "$beside"
  env_file="$compiled"
  own_settings=0
fi

# When they name the local default backend, start the demo backend and panel first (unless something
# already listens), and point the TMDB hosts at the panel's TMDB-style endpoints so that cast lists show.
api_url=$(sed -n 's/^API_URL=//p' "$env_file" 2>/dev/null | tr -d '\r"'"'"'' | head -n1 || true)
if [ "${api_url%/}" = "http://127.0.0.1:8470/api" ]; then
  if "$root/scripts/demo/start.sh" "$build"; then
    if [ "$own_settings" = 0 ]; then
      demo_panel=http://127.0.0.1:8471
      {
        echo "$marker"
        grep -v -e '^TMDB_API_HOST=' -e '^TMDB_IMAGE_HOST=' "$compiled" || true
        echo "TMDB_API_HOST=$demo_panel"
        echo "TMDB_IMAGE_HOST=$demo_panel"
      } > "$beside"
    else
      echo "run: $beside is yours; its TMDB hosts are used as they are" >&2
    fi
  else
    echo "run: the demo servers did not start; starting the player anyway" >&2
  fi
fi

exec "$build/src/norvane-player" "$@"
