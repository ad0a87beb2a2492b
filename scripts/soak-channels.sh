#!/usr/bin/env bash
# Channel-switch soak (not part of the test suite). Starts the real player, built with
# AddressSanitizer and LeakSanitizer in a build folder of its own, under Xvfb against the demo panel
# and backend; opens Live TV with the keyboard, chooses a category, makes its first channel fill the
# window and switches channels SWITCHES times (default 500) with Page Down and Page Up (in full
# window the arrows are the control bar's volume), INTERVAL_MS apart (default 400). Every 50 switches it reads the player's resident memory (VmRSS); at the end
# it leaves through the home screen's exit prompt so that LeakSanitizer checks the whole process.
#
# Passes when the player is alive after the last switch, ends by itself with status 0, prints no
# sanitizer report, and its resident memory grows by at most GROWTH_LIMIT_KIB (default 32768) from
# the 100th switch to the last (the first 100 switches fill caches, fonts and the decoder pools).
# Screenshots of the steps and the logs go to <build>/artifacts/soak/.
#
# Usage: scripts/soak-channels.sh
# Environment: NORVANE_BUILD_DIR (the normal build, for the demo servers; default build/),
#   NORVANE_ASAN_BUILD_DIR (default build-asan/), SWITCHES, INTERVAL_MS, GROWTH_LIMIT_KIB,
#   CATEGORY (the live category switched through; default News), ASAN_EXTRA_OPTIONS (added to
#   ASAN_OPTIONS).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NORVANE_BUILD_DIR:-$root/build}
asan=${NORVANE_ASAN_BUILD_DIR:-$root/build-asan}
switches=${SWITCHES:-500}
interval=${INTERVAL_MS:-400}
growth_limit=${GROWTH_LIMIT_KIB:-32768}
category=${CATEGORY:-News}
artifacts="$build/artifacts/soak"

# --- inside the display server -----------------------------------------------------------------
# Layout of the maximised window on the 1920x1080 screen (left to right): the live page's category
# column starts 150 from the left, its rows are 50 high from the first at 201 ("recent", "all",
# "favorites", then the panel's categories in its order); the channel column's first row is at 154.
drive() {
  local work=$1 player=$2 category_row=$3 channel_count=$4
  local log="$work/player.log" rss_log="$work/rss.log"
  shot() { import -window root "$artifacts/$1.png" 2>/dev/null || true; }
  key() { xdotool key --clearmodifiers "$1"; }
  alive() { kill -0 "$pid" 2>/dev/null; }
  rss() { awk '/^VmRSS:/{print $2}' "/proc/$pid/status" 2>/dev/null || echo 0; }
  # Pixels that differ between two screenshots (a large number when they cannot be compared).
  changed() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | awk '{print int($1)}' || echo 99999999; }

  "$player" >"$log" 2>&1 &
  pid=$!
  echo "soak: player pid $pid"
  # The home screen: the screen stops changing once the splash has loaded the catalogue (bounded;
  # the instrumented build starts slowly).
  local previous="" settled=0
  for i in $(seq 1 120); do
    sleep 2
    alive || { echo "soak: the player ended during its start" >&2; return 1; }
    shot "wait-$((i % 2))"
    if [ -n "$previous" ] && [ "$i" -gt 10 ] && [ "$(changed "$previous" "$artifacts/wait-$((i % 2)).png")" -lt 2000 ]; then
      settled=1
      break
    fi
    previous="$artifacts/wait-$((i % 2)).png"
  done
  rm -f "$artifacts"/wait-*.png
  [ "$settled" = 1 ] || echo "soak: the home screen did not settle; going on" >&2
  shot 1-home

  # Live TV is the menu's third entry; then the category, its first channel, and full window.
  for _ in 1 2 3; do key Tab; sleep 0.3; done
  key Return
  sleep 8
  shot 2-live
  xdotool mousemove 150 $((201 + (category_row - 1) * 50)) click 1
  sleep 3
  xdotool mousemove 620 154 click 1
  sleep 4
  key Return
  sleep 4
  shot 3-full-window

  # Page Down walks toward the end of the category and Page Up back: every key press is one switch.
  local position=0 direction=1 n
  : >"$rss_log"
  for n in $(seq 1 "$switches"); do
    if [ $((position + direction)) -ge "$channel_count" ] || [ $((position + direction)) -lt 0 ]; then
      direction=$((-direction))
    fi
    if [ "$direction" = 1 ]; then key Next; else key Prior; fi
    position=$((position + direction))
    sleep "$(awk -v ms="$interval" 'BEGIN{print ms/1000}')"
    if ! alive; then
      echo "soak: the player ended at switch $n" >&2
      return 1
    fi
    if [ $((n % 50)) = 0 ]; then
      echo "soak: switch $n rss_kib $(rss)" | tee -a "$rss_log"
    fi
    [ $((n % 100)) = 0 ] && shot "4-switch-$n"
  done
  sleep 3
  shot 5-last-channel

  # Leave normally: Escape leaves full window, Escape again asks to exit, Enter says yes.
  key Escape
  sleep 2
  shot 6-lists
  key Escape
  sleep 2
  shot 7-exit-prompt
  key Return
  # LeakSanitizer walks the whole heap at exit: slow in this build.
  for _ in $(seq 1 180); do
    alive || break
    sleep 1
  done
  if alive; then
    echo "soak: the player did not end after the exit prompt" >&2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  local status=0
  wait "$pid" || status=$?
  echo "soak: player exit status $status"
  return "$status"
}

if [ "${1:-}" = "--drive" ]; then
  shift
  drive "$@"
  exit $?
fi

# --- builds, servers and the judgement ---------------------------------------------------------
for tool in xvfb-run cmake ninja cc xdotool import compare python3; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

# Only the player is instrumented; the panel and backend are servers, built normally. Light
# optimisation and line tables only: the build is much quicker, and the reports still name lines.
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVANE_BUILD_TESTS=OFF \
  -DNORVANE_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
ninja -C "$asan" -j2 norvane-player
if [ ! -x "$build/tools/server/panel/norvane-panel" ] || [ ! -x "$build/tools/server/backend/norvane-backend" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  ninja -C "$build" -j2 norvane-panel norvane-backend
fi

work=$(mktemp -d)
panel_pid=
backend_pid=
cleanup() {
  for p in $backend_pid $panel_pid; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
secret() { od -An -N8 -tx1 /dev/urandom | tr -d ' \n'; }
wait_listening() {
  local port=$1 pid=$2 log=$3
  for _ in $(seq 1 360); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; return 1; }
    sleep 0.5
  done
  echo "soak: nothing listens on $port" >&2
  return 1
}

# The demo servers on free loopback ports, with passwords of this run; clips are shared with the
# end-to-end tests.
panel_port=$(free_port)
backend_port=$(free_port)
password=$(secret)
m3u_password=$(secret)
tmdb_key=$(secret)$(secret)
media="$build/artifacts/demo-media"
mkdir -p "$media" "$artifacts"
panel="http://127.0.0.1:$panel_port"
cat >"$work/panel.conf" <<CONF
host = 127.0.0.1
port = $panel_port
public-url = $panel
data = $media
utc-offset = +02:00
username = demo
password = $password
m3u-username = m3u
m3u-password = $m3u_password
tmdb-key = $tmdb_key
CONF
cat >"$work/backend.conf" <<CONF
host = 127.0.0.1
port = $backend_port
data = $work/backend
latest-version = 1.0.0
tmdb-key = $tmdb_key
demo-playlist-name = Norvane Demo Panel
demo-playlist-url = $panel/get.php?username=demo&password=$password&type=m3u_plus&output=ts
starter-playlist = Norvane Demo M3U|$panel/get.php?username=m3u&password=$m3u_password&type=m3u_plus&output=ts
CONF
"$build/tools/server/panel/norvane-panel" --config "$work/panel.conf" >"$work/panel.log" 2>&1 &
panel_pid=$!
wait_listening "$panel_port" "$panel_pid" "$work/panel.log"
"$build/tools/server/backend/norvane-backend" --config "$work/backend.conf" >"$work/backend.log" 2>&1 &
backend_pid=$!
wait_listening "$backend_port" "$backend_pid" "$work/backend.log"

# Where the category sits in the live page's column and how many channels it holds, from the panel.
read -r category_row channel_count < <(python3 - "$panel" "$password" "$category" <<'PY'
import json, sys, urllib.parse, urllib.request
panel, password, name = sys.argv[1:4]
def ask(action):
    query = urllib.parse.urlencode({"username": "demo", "password": password, "action": action})
    with urllib.request.urlopen(f"{panel}/player_api.php?{query}", timeout=30) as answer:
        return json.load(answer)
ids = [str(c["category_id"]) for c in ask("get_live_categories") if c["category_name"] == name]
count = sum(1 for s in ask("get_live_streams") if ids and str(s["category_id"]) == ids[0])
names = [c["category_name"] for c in ask("get_live_categories")]
# Below "recent", "all" and "favorites".
print(names.index(name) + 4 if ids else 0, count)
PY
)
if [ "${category_row:-0}" = 0 ] || [ "${channel_count:-0}" -lt 2 ]; then
  echo "soak: the demo panel has no live category \"$category\" with two channels or more" >&2
  exit 1
fi

# The player in a folder of its own: its settings beside it name the backend, fresh data folders.
mkdir -p "$work/bin" "$work/home"
cp "$asan/src/norvane-player" "$work/bin/norvane-player"
printf 'API_URL=http://127.0.0.1:%s/api/\nAPP_VERSION=1.0.0\nIS_BUILD_FOR_STORE=0\n' "$backend_port" >"$work/bin/.env"

# Libraries stay loaded until the end, so that a leak report names the library that allocated.
cc -shared -fPIC -O2 -o "$work/keep-libraries.so" "$root/scripts/soak/keep-libraries.c"

log="$work/soak.log"
started=$(date +%s)
status=0
# The frame-pointer unwinder on every allocation: the slow one (fast_unwind_on_malloc=0) deadlocked
# the render thread inside libgcc's unwinder while the software GL driver loaded, leaving a black
# window. For whole stacks through libraries without frame pointers, add it via ASAN_EXTRA_OPTIONS.
HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
LD_PRELOAD="$work/keep-libraries.so" \
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_odr_violation=0:malloc_context_size=30:verify_asan_link_order=0${ASAN_EXTRA_OPTIONS:+:$ASAN_EXTRA_OPTIONS}" \
LSAN_OPTIONS="suppressions=$root/scripts/soak/lsan.supp:print_suppressions=1" \
INTERVAL_MS="$interval" SWITCHES="$switches" NORVANE_BUILD_DIR="$build" \
  xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --drive "$work" "$work/bin/norvane-player" \
  "$category_row" "$channel_count" >"$log" 2>&1 || status=$?
elapsed=$(( $(date +%s) - started ))
cp "$log" "$artifacts/soak.log"
cp "$work/player.log" "$artifacts/player.log" 2>/dev/null || true

grep '^soak:' "$log" || true
rss_100=$(awk '/^soak: switch 100 /{print $5}' "$log")
rss_last=$(awk '/^soak: switch /{v=$5} END{print v}' "$log")
last_switch=$(awk '/^soak: switch /{v=$3} END{print v}' "$log")
growth=$(( ${rss_last:-0} - ${rss_100:-0} ))
reports=$(grep -c 'ERROR: \(AddressSanitizer\|LeakSanitizer\)' "$work/player.log" || true)
echo "soak: category $category ($channel_count channels), ${last_switch:-0} of $switches switches, exit $status," \
  "${elapsed}s, sanitizer reports $reports, rss growth from switch 100 to the last: ${growth} KiB" \
  "(limit $growth_limit)"
echo "soak: logs and screenshots in $artifacts"
if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ] || [ -z "$rss_100" ] || [ "${last_switch:-0}" != "$switches" ] ||
  [ "$growth" -gt "$growth_limit" ]; then
  grep -A40 'ERROR: \(AddressSanitizer\|LeakSanitizer\)' "$work/player.log" | head -120 >&2 || true
  echo "soak: FAILED" >&2
  exit 1
fi
echo "soak: passed"
