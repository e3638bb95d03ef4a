#!/usr/bin/env bash
# Sets up a fresh machine, builds the suite and starts Pravelo from the build tree.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"
build="${BUILD_DIR:-$here/build}"
exec "$build/stage/bin/Pravelo" "$@"
