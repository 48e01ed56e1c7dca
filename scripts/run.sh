#!/usr/bin/env bash
# Fresh machine to a running suite: install what is missing, build, start the host from the suite folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/suite/ZovMain "$@"
