#!/usr/bin/env bash
# Configures and builds the suite into BUILD_DIR (default: build).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-$(nproc)}"
# Release by default: the debug information of every test binary would take
# several gigabytes; BUILD_TYPE=RelWithDebInfo gives it back when debugging.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" ${CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"
