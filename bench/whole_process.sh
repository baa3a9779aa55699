#!/usr/bin/env bash
# Whole-process figures: start to the first frame and peak memory, headless
# and in a window (under Xvfb when no display is set), and the frame rate
# the window holds. Prints one line a figure with its unit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build}"
lumora="$build/lumora"
work="$(mktemp -d)"
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

measure() {  # name, then the command; prints wall seconds and peak RSS
  local name="$1"; shift
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; return 1; }
  read -r seconds kib <"$work/time"
  printf '%-44s %8.3f s   peak memory %6.1f MiB\n' "$name" "$seconds" "$(echo "$kib / 1024" | bc -l)"
}

# Headless: the start-up screen's first frame is run before the first command.
echo "state" >"$work/first.txt"
measure "headless: start to first frame and quit" "$lumora" --headless --prefs "$work/h.store" --seed 1 --script "$work/first.txt"
printf 'click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy\nsettle\n' >"$work/game.txt"
measure "headless: start to the game screen" "$lumora" --headless --prefs "$work/g.store" --seed 1 --script "$work/game.txt"

if [ -z "${DISPLAY:-}" ]; then
  Xvfb :91 -screen 0 720x1280x24 >/dev/null 2>&1 & xvfb=$!
  export DISPLAY=:91
  sleep 1
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
measure "window: start to first frame presented" "$lumora" --prefs "$work/w.store" --seed 1 --screenshot "$work/first.png" --after 0
measure "window: 10 s of the game at its frame rate" "$lumora" --prefs "$work/w.store" --seed 1 --quit-after 10 --stats
"$lumora" --prefs "$work/w.store" --seed 1 --quit-after 10 --stats 2>&1 >/dev/null | tail -3 || true
