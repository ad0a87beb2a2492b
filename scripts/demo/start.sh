#!/usr/bin/env bash
# Starts the demo servers on loopback when they are not already listening:
#   norvane-panel   127.0.0.1:8471  a generated Xtream-style catalogue with playable clips
#   norvane-backend 127.0.0.1:8470  the reference backend; every new device gets the demo playlists
#                                   (the panel account, and the panel's M3U export as an M3U playlist)
# Usage: scripts/demo/start.sh [BUILD_DIR]
# State (secrets, database, clips, logs) lives in ${NORVANE_DEMO_DIR:-$XDG_DATA_HOME/Norvane/demo}.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-${NORVANE_BUILD_DIR:-$root/build}}
demo=${NORVANE_DEMO_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Norvane/demo}
panel_bin="$build/tools/server/panel/norvane-panel"
backend_bin="$build/tools/server/backend/norvane-backend"
host=127.0.0.1
panel_port=8471
backend_port=8470

for bin in "$panel_bin" "$backend_bin"; do
  [ -x "$bin" ] || { echo "demo: $bin is missing; build the project first (scripts/build.sh)" >&2; exit 1; }
done

listening() { (exec 3<>"/dev/tcp/$host/$1") 2>/dev/null; }

mkdir -p "$demo"
chmod 700 "$demo"

# Credentials and keys are made once per machine, never built in.
secrets="$demo/secrets.env"
if [ ! -s "$secrets" ]; then
  umask 077
  {
    echo "PANEL_PASSWORD=$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
    echo "M3U_PASSWORD=$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
    echo "TMDB_KEY=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  } > "$secrets"
fi
# shellcheck disable=SC1090
. "$secrets"

# The version the player announces, so the demo backend offers no update.
env_file="$build/src/.env"
[ -f "$env_file" ] || env_file="$build/src/config/.env"
app_version=$(sed -n 's/^APP_VERSION=//p' "$env_file" 2>/dev/null | tr -d '\r' | head -n1 || true)

panel_url="http://$host:$panel_port"
umask 077
cat > "$demo/panel.conf" <<CONF
host = $host
port = $panel_port
public-url = $panel_url
data = $demo/media
utc-offset = +02:00
username = demo
password = $PANEL_PASSWORD
m3u-username = m3u
m3u-password = $M3U_PASSWORD
tmdb-key = $TMDB_KEY
CONF
cat > "$demo/backend.conf" <<CONF
host = $host
port = $backend_port
data = $demo/backend
latest-version = $app_version
tmdb-key = $TMDB_KEY
demo-playlist-name = Norvane Demo Panel
demo-playlist-url = $panel_url/get.php?username=demo&password=$PANEL_PASSWORD&type=m3u_plus&output=ts
starter-playlist = Norvane Demo M3U|$panel_url/get.php?username=m3u&password=$M3U_PASSWORD&type=m3u_plus&output=ts
CONF

start() {  # name binary port config
  local name=$1 bin=$2 port=$3 config=$4
  if listening "$port"; then
    echo "demo: something already listens on $host:$port; using it as the $name"
    return 0
  fi
  echo "demo: starting the $name on $host:$port (log: $demo/$name.log)"
  nohup setsid "$bin" --config "$config" >> "$demo/$name.log" 2>&1 < /dev/null &
  echo $! > "$demo/$name.pid"
  # The panel makes its clips with ffmpeg on its first start: allow for that.
  for _ in $(seq 1 240); do
    listening "$port" && return 0
    kill -0 "$(cat "$demo/$name.pid")" 2>/dev/null || break
    sleep 0.5
  done
  echo "demo: the $name did not start; see $demo/$name.log" >&2
  tail -n 5 "$demo/$name.log" >&2 || true
  return 1
}

start panel "$panel_bin" "$panel_port" "$demo/panel.conf"
start backend "$backend_bin" "$backend_port" "$demo/backend.conf"
echo "demo: playlist management page: http://$host:$backend_port/manage/playlists/"
