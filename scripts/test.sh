#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the whole test suite through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${NORVANE_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)" "$@"
