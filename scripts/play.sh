#!/usr/bin/env bash
# Installs what the player's build needs, builds the game (the player preset, in build-player/
# or $LUMORA_BUILD_DIR) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build-player}"
bash "$root/scripts/setup.sh" player
LUMORA_BUILD_DIR="$build" bash "$root/scripts/build.sh" player
exec "$build/lumora" "$@"
