#!/usr/bin/env bash
# Long fuzzing runs, outside the test suite (whose fuzz_smoke case runs each target for seconds).
#
#   scripts/fuzz-long.sh [MINUTES] [TARGET...]
#
# Builds every fuzz target of tests/fuzz (libFuzzer + AddressSanitizer, with clang, in a build tree
# of its own) and runs each for MINUTES minutes (default 10), or only the TARGETs named (kvstore,
# m3u, decode, xmltv, ... or fuzz_<name>). Each target grows a working corpus kept in the build tree
# between runs, started from its committed seeds in tests/fuzz/seeds/<name>/.
#
# An input that crashes a target (or runs out of time or memory) is copied into
# tests/fuzz/seeds/<name>/ under libFuzzer's own name (crash-<sha1>, ...): commit it with its fix,
# and every later run, the smoke case included, tries it again first. After a crash the target goes
# on fuzzing for the rest of its time.
#
# Environment: NORVANE_FUZZ_BUILD_DIR (default ./build-fuzz); NORVANE_FUZZ_JOBS (build jobs,
# default the number of cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-10}
[ $# -gt 0 ] && shift
case $minutes in '' | *[!0-9]*) echo "usage: $0 [MINUTES] [TARGET...]" >&2; exit 2 ;; esac
[ "$minutes" -gt 0 ] || { echo "MINUTES must be at least 1" >&2; exit 2; }
build=${NORVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${NORVANE_FUZZ_JOBS:-$(nproc)}
command -v clang++ >/dev/null || { echo "clang++ is needed (scripts/install-deps.sh installs it)" >&2; exit 1; }

all=$(find "$root/tests/fuzz" -maxdepth 1 -name '*_fuzz.cpp' -printf '%f\n' | sed 's/_fuzz\.cpp$//; s/^/fuzz_/' | sort)
if [ $# -eq 0 ]; then
  targets=$all
else
  targets=
  for name in "$@"; do
    t=fuzz_${name#fuzz_}
    echo "$all" | grep -qx "$t" || { echo "no fuzz target $name (have: $(echo "$all" | tr '\n' ' '))" >&2; exit 2; }
    targets="$targets $t"
  done
fi

# shellcheck disable=SC2086
echo "== building" $targets "in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DNORVANE_FUZZ=ON -DNORVANE_BUILD_TESTS=OFF -DNORVANE_BUILD_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -- -j"$jobs" >/dev/null

summary=()
found=0
for t in $targets; do
  name=${t#fuzz_}
  seeds=$root/tests/fuzz/seeds/$name
  corpus=$build/corpus/$t
  artifacts=$build/artifacts/$t
  logs=$build/logs/$t
  rm -rf "$artifacts" "$logs"
  mkdir -p "$corpus" "$artifacts" "$logs"
  # The seeds are read from a copy without the inputs that crashed in this run, so that fuzzing can
  # go on after a crash instead of stopping on the same input at the start of every round.
  seedCopy=$build/seeds/$t
  end=$(($(date +%s) + minutes * 60))
  runs=0 round=0 cov='?' corp='?' kept=0
  echo "== $t for $minutes min"
  while :; do
    left=$((end - $(date +%s)))
    [ "$left" -gt 0 ] || break
    round=$((round + 1))
    log=$logs/run-$round.log
    before=$(find "$artifacts" -type f | wc -l)
    rm -rf "$seedCopy" && mkdir -p "$seedCopy"
    if [ -d "$seeds" ]; then
      for seed in "$seeds"/*; do
        [ -f "$seed" ] && [ ! -e "$artifacts/$(basename "$seed")" ] && cp "$seed" "$seedCopy/"
      done
    fi
    set +e
    "$build/tests/fuzz/$t" -max_total_time="$left" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$seedCopy" >"$log" 2>&1
    status=$?
    set -e
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    runs=$((runs + ${executed:-0}))
    line=$(grep -E '^#[0-9]+.*cov: [0-9]+' "$log" | tail -n 1 || true)
    if [ -n "$line" ]; then
      cov=$(echo "$line" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
      corp=$(echo "$line" | sed -n 's/.* corp: \([0-9]*\).*/\1/p')
    fi
    [ "$status" -eq 0 ] && break
    if [ "$(find "$artifacts" -type f | wc -l)" -eq "$before" ]; then
      echo "   $t stopped (exit $status) without leaving an input; see $log" >&2
      tail -n 20 "$log" >&2
      break
    fi
    for input in "$artifacts"/*; do
      base=$(basename "$input")
      grep -qx "$base" "$logs/reported" 2>/dev/null && continue
      echo "$base" >>"$logs/reported"
      kept=$((kept + 1))
      if [ -e "$seeds/$base" ]; then
        # An input kept by an earlier run that still fails: its fix is missing (or undone).
        echo "   tests/fuzz/seeds/$name/$base still fails; log: $log"
        continue
      fi
      mkdir -p "$seeds"
      cp "$input" "$seeds/$base"
      echo "   kept $base as a seed (tests/fuzz/seeds/$name/); log: $log"
      grep -m 1 -E '^(==[0-9]+==ERROR|SUMMARY):' "$log" | sed 's/^/   /' || true
    done
  done
  found=$((found + kept))
  line=$(printf '%-14s %12s runs  cov %6s  corpus %6s  failing inputs %s' "$t" "$runs" "$cov" "$corp" "$kept")
  echo "   $line"
  summary+=("$line")
done

echo "== summary ($minutes min per target)"
printf '   %s\n' "${summary[@]}"
if [ "$found" -gt 0 ]; then
  echo "$found failing input(s) under tests/fuzz/seeds/: fix them, and commit the new ones with the fix."
  exit 1
fi
