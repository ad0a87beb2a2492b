#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer + AddressSanitizer) in its own tree and runs each
# for a bounded time. Usage: run_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
src=$1 build=$2 secs=${3:-20}
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DNORVANE_FUZZ=ON -DNORVANE_BUILD_TESTS=OFF -DNORVANE_BUILD_BENCH=OFF >/dev/null
targets=$(cd "$src/tests/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz\.cpp$//; s/^/fuzz_/')
cmake --build "$build" --target $targets >/dev/null
for t in $targets; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  seeds="$src/tests/fuzz/seeds/${t#fuzz_}"
  [ -d "$seeds" ] || seeds=""
  echo "== $t (${secs}s)"
  "$build/tests/fuzz/$t" -max_total_time="$secs" -rss_limit_mb=4096 -print_final_stats=1 "$corpus" $seeds 2>&1 | tail -n 12
done
