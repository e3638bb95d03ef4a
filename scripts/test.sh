#!/usr/bin/env bash
# Sets up a fresh machine, builds the suite and runs every test with CTest;
# then builds it again with AddressSanitizer and UBSan and runs every test
# there too (SANITIZE=0 leaves that pass out); then builds and runs it once
# more in a second set-up, in another folder, as an ordinary user, under
# another locale, time zone and fonts (scripts/second-setup.sh;
# SECOND_SETUP=0 leaves that pass out). Arguments go to every CTest run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
jobs="${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

build="${BUILD_DIR:-$here/build}"
BUILD_DIR="$build" JOBS="$jobs" bash "$here/scripts/build.sh"
(cd "$build" && ctest --output-on-failure -j "$jobs" "$@")

if [ "${SANITIZE:-1}" != 0 ]; then
    sanitize_build="${SANITIZE_BUILD_DIR:-$here/build-sanitize}"
    # The benchmark programs are left out: their figures mean nothing there.
    BUILD_DIR="$sanitize_build" JOBS="$jobs" \
        CMAKE_ARGS="-DFERLAN_SANITIZE=ON -DFERLAN_BUILD_BENCHMARKS=OFF ${CMAKE_ARGS:-}" \
        bash "$here/scripts/build.sh"
    # A report stops the test that meets it and fails it (the test programs'
    # sanitizer settings are in platform/testing/test_main.cpp).
    (cd "$sanitize_build" && ctest --output-on-failure -j "$jobs" "$@")
fi

if [ "${SECOND_SETUP:-1}" != 0 ]; then
    JOBS="$jobs" bash "$here/scripts/second-setup.sh" "$@"
fi
