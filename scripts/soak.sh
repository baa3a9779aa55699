#!/usr/bin/env bash
# The soak: the balance bot plays every mode with both policies, checking at
# every rest that the board is sound, the score only grows within a game and
# the store reads back whole. About three minutes on one core.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build}"
store="$(mktemp -d)/soak.store"
games="${1:-6}"
for policy in hint random; do
  "$build/lumora" --autoplay "$games" --mode all --policy "$policy" --max-moves 600 --check --seed 20261223 --prefs "$store"
done
