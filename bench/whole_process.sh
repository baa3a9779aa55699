#!/usr/bin/env bash
# Whole-process figures: start to the first frame and peak memory, headless
# and in a window (under Xvfb when no display is set), the frame rate the
# window holds over 10 s and its idle CPU over 20 s at the main menu and in a
# resting game. Prints one line a figure with its unit.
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
  Xvfb :93 -screen 0 720x1280x24 >/dev/null 2>&1 & xvfb=$!
  export DISPLAY=:93
  sleep 1
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
window=(--window 540x960 --seed 1)
accept=(--press PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy)
play=(--press Canvas_MainMenu.Button_NewGame --press Canvas_Panel_NewGame.Button_Play_NewGame)
measure "window: start to first frame presented" "$lumora" --prefs "$work/w.store" "${window[@]}" \
  --screenshot "$work/first.png" --after 0

# The frame loop over 10 s of the main menu and of a game, against the game's target.
for screen in main_menu game; do
  presses=("${accept[@]}")
  [ "$screen" = game ] && presses+=("${play[@]}")
  "$lumora" --prefs "$work/f_$screen.store" "${window[@]}" "${presses[@]}" --quit-after 11 --stats >"$work/stats" ||
    exit 1
  printf '%-44s %s\n' "window: frame rate, $screen" "$(sed -n 's/^lumora: after the first second, //p' "$work/stats")"
done

# CPU while nothing is touched: 20 s measured after 6 s of settling in.
idle_cpu() {  # name, then the window's arguments
  local name="$1"; shift
  "$lumora" --prefs "$work/$name.store" "${window[@]}" "$@" --quit-after 40 >/dev/null 2>&1 & local pid=$!
  sleep 6
  local ticks=$(getconf CLK_TCK)
  local before after
  before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep 20
  after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  printf '%-44s %8.1f %% of one core over 20 s\n' "window: idle CPU, $name" "$(echo "($after - $before) * 100 / ($ticks * 20)" | bc -l)"
}
idle_cpu main_menu "${accept[@]}"
idle_cpu resting_game "${accept[@]}" "${play[@]}"
