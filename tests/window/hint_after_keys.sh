#!/usr/bin/env bash
# The hint in a real window under Xvfb, played with the keyboard: a mode-4
# game at rest, the cursor and focus keys pressed at set times, some while
# a hint pulses, and the board watched for 36 s by window_hint_watch, which
# checks that every hint comes when the rules say and both its tiles pulse.
# Usage: hint_after_keys.sh GAME WATCHER GLOW(0|1). Exit 77: no Xvfb or xdotool.
set -euo pipefail
game="$1" watcher="$2" glow="$3"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "hint_after_keys: $tool is needed; skipped"; exit 77; }
done
if [ -z "${LUMORA_HINT_TEST_DISPLAY:-}" ]; then
  # A display of our own, whatever else runs beside the suite.
  exec env LUMORA_HINT_TEST_DISPLAY=1 xvfb-run -a -s "-screen 0 720x1280x24 -nolisten tcp" "$0" "$@"
fi

work="$(mktemp -d)"
game_pid=""
cleanup() {
  # The watcher's verdict stands, whatever the game says on its way out
  # (under the sanitizers, of the system's libraries' leaks).
  local status=$?
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# A store past the consent, silent, with the glow as asked.
"$game" --headless --prefs "$work/p.store" >/dev/null <<END
click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy
frames 2
set-pref int isLumora $glow
set-pref float volumeLumora 1
set-pref int isMusic 0
set-pref int isSound 0
END

SDL_AUDIODRIVER=dummy "$game" --prefs "$work/p.store" --window 518x921 --seed 5 \
  --press Canvas_MainMenu.Button_NewGame --press "Canvas_Panel_NewGame.Button_Check_Mode(4)" \
  --press Canvas_Panel_NewGame.Button_Play_NewGame >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$game_pid" 2>/dev/null | tail -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "hint_after_keys: the game opened no window"; cat "$work/game.log"; exit 1; }

# At 518 x 921 the board's top left cell is centred at (59, 232), 57 pixels
# apart. Hints are due at 7, 15.5, 24.1 and 32.6 s; keys come before, in
# and after them: the cursor (arrows) and the focus (Tab, Shift+Tab, which
# in play goes to the pause button, and an arrow back to the cursor).
# Under the sanitizers Xlib's own allocations, kept to the end, are no fault of ours.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$watcher" "$window" 36 59 232 57 \
  2:Right 4:Down 7.3:Left 10:Up 12:Tab 13:shift+Tab 15.8:Right 16.5:Tab 20:Down \
  24.3:Left 25:Tab 28:shift+Tab 29:Up 32.8:Right 33.5:Down
