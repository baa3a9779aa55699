#!/usr/bin/env bash
# Sets everything up, builds and starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "${LUMORA_BUILD_DIR:-$root/build}/lumora" "$@"
