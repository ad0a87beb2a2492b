#!/usr/bin/env bash
# Channel-switch soak (not part of the test suite): switches live channels of the demo panel
# SWITCHES times (default 500) in one player drawn in a window under Xvfb, built with AddressSanitizer
# and LeakSanitizer in a build folder of its own. It fails on any sanitizer report, a crash, or
# resident memory that grows by more than GROWTH_LIMIT_KIB (default 65536) from the 100th switch to
# the last, and prints the figures. Takes about SWITCHES x INTERVAL_MS plus the builds.
#
# Usage: scripts/soak-channels.sh
# Environment: NORVANE_BUILD_DIR (the normal build, for the demo panel; default build/),
#   NORVANE_ASAN_BUILD_DIR (default build-asan/), SWITCHES, INTERVAL_MS (default 600), CHANNELS
#   (demo panel stream ids, default 1-24), GROWTH_LIMIT_KIB, ASAN_EXTRA_OPTIONS (added to ASAN_OPTIONS,
#   e.g. fast_unwind_on_malloc=0 for whole allocation stacks through libraries built without frame
#   pointers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NORVANE_BUILD_DIR:-$root/build}
asan=${NORVANE_ASAN_BUILD_DIR:-$root/build-asan}
switches=${SWITCHES:-500}
interval=${INTERVAL_MS:-600}
channels=${CHANNELS:-1-24}
growth_limit=${GROWTH_LIMIT_KIB:-65536}

for tool in xvfb-run cmake ninja; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

# The soak host and the media engine instrumented; the panel is only a server, built normally.
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVANE_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
ninja -C "$asan" -j2 norvane-soak
if [ ! -x "$build/tools/server/panel/norvane-panel" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  ninja -C "$build" -j2 norvane-panel
fi

work=$(mktemp -d)
panel_pid=
cleanup() {
  if [ -n "$panel_pid" ]; then kill "$panel_pid" 2>/dev/null || true; wait "$panel_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A free loopback port and a password of this run; clips are shared with the end-to-end tests.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
password=$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')
media="$build/artifacts/demo-media"
mkdir -p "$media"
cat > "$work/panel.conf" <<CONF
host = 127.0.0.1
port = $port
public-url = http://127.0.0.1:$port
data = $media
utc-offset = +02:00
username = demo
password = $password
m3u-username = m3u
m3u-password = $(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')
tmdb-key = $(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
CONF
"$build/tools/server/panel/norvane-panel" --config "$work/panel.conf" >"$work/panel.log" 2>&1 &
panel_pid=$!
for _ in $(seq 1 480); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  kill -0 "$panel_pid" 2>/dev/null || { cat "$work/panel.log" >&2; exit 1; }
  sleep 0.5
done

log="$work/soak.log"
started=$(date +%s)
status=0
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_odr_violation=0${ASAN_EXTRA_OPTIONS:+:$ASAN_EXTRA_OPTIONS}" \
LSAN_OPTIONS="suppressions=$root/scripts/soak/lsan.supp:print_suppressions=0" \
QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x720x24" "$asan/bench/norvane-soak" \
  --panel "http://127.0.0.1:$port" --user demo --password "$password" \
  --channels "$channels" --switches "$switches" --interval "$interval" >"$log" 2>&1 || status=$?
elapsed=$(( $(date +%s) - started ))
mkdir -p "$build/artifacts"
cp "$log" "$build/artifacts/soak-channels.log"

grep '^soak:' "$log" || true
rss_100=$(awk '/^soak: switch 100 /{print $5}' "$log")
rss_last=$(awk '/^soak: switch /{v=$5} END{print v}' "$log")
growth=$(( ${rss_last:-0} - ${rss_100:-0} ))
reports=$(grep -c 'ERROR: \(AddressSanitizer\|LeakSanitizer\)' "$log" || true)
echo "soak: exit $status, ${elapsed}s, sanitizer reports $reports, rss growth from switch 100 to the last: ${growth} KiB"
echo "soak: full log in $build/artifacts/soak-channels.log"
if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ] || [ -z "$rss_100" ] || [ "$growth" -gt "$growth_limit" ]; then
  grep -A30 'ERROR: \(AddressSanitizer\|LeakSanitizer\)' "$log" | head -80 >&2 || true
  echo "soak: FAILED" >&2
  exit 1
fi
echo "soak: passed"
