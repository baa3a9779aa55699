#!/usr/bin/env bash
# The window's figures beside two match-3 games players install from
# Debian, gweled and KDiamond, side by side in one run under one Xvfb of
# our own (display $LUMORA_BENCH_DISPLAY, 93 unless set):
#   launch to the first painted frame (eight colours or more on screen;
#   the median of five launches),
#   RSS and PSS at the main menu 5 s in, CPU at the main menu, CPU in a
#   resting game (ours in mode 4 with the hint pulsing, from a fresh store
#   with the default options, then again with the glow switched on, and
#   with the music switched off), CPU
#   in play with a swap every 0.5 s (clicks on two neighbouring cells, by
#   xdotool).
# CPU is the share of one core over 36 s (LUMORA_BENCH_CPU_SECONDS: a longer
# window resolves the 10 ms ticks finer; 36 s hold four hint pulses). A peer that is not installed is
# skipped (`LUMORA_BENCH_INSTALL=1` installs them with apt first). Prints a
# table and, for each figure, our figure over the best peer's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build-bench}"
lumora="$build/lumora"
display=":${LUMORA_BENCH_DISPLAY:-93}"
seconds="${LUMORA_BENCH_CPU_SECONDS:-36}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [ "${LUMORA_BENCH_INSTALL:-0}" = 1 ]; then
  apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends gweled kdiamond dbus >/dev/null
fi
for tool in Xvfb xdotool g++; do
  command -v "$tool" >/dev/null || { echo "window_peers: $tool is needed" >&2; exit 1; }
done
g++ -O2 -o "$work/first_frame" "$root/bench/peers/FirstFrame.cpp" -lX11

Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY="$display"
sleep 1
# The peers' own settings and sound: a fresh home, a silent ALSA device
# (gweled stops at start without a sound card) and a session bus for KDE.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/smaps_rollup"; }

# The command line of each game, by name.
launch() {
  case "$1" in
    lumora) exec "$lumora" --prefs "$work/lumora.store" --window 518x921 --seed 3 \
              --press PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy ${2:+"${@:2}"} ;;
    gweled) exec /usr/games/gweled ;;
    kdiamond) exec dbus-run-session /usr/games/kdiamond ;;
  esac
}
start() {  # name [extra arguments]; sets $pid to the game's own process
  rm -f "$work/lumora.store"  # each run starts at the consent, as its presses expect
  launch "$@" >/dev/null 2>&1 & local launched=$!
  pids+=("$launched")
  pid=$launched
  if [ "$1" = kdiamond ]; then
    # KDiamond is the session bus runner's child.
    for _ in $(seq 50); do pid=$(pgrep -P "$launched" -x kdiamond || true); [ -n "$pid" ] && break; sleep 0.1; done
  fi
}
stop() {  # the game and what it started
  kill "$pid" "${pids[-1]}" 2>/dev/null || true
  sleep 0.5
  pkill -KILL -P "${pids[-1]}" 2>/dev/null || true
  kill -KILL "$pid" "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
}
cpu_over() {  # seconds; the share of one core the game used meanwhile
  local before after
  before=$(cpu_ticks "$pid"); sleep "$1"; after=$(cpu_ticks "$pid")
  echo "($after - $before) * 100 / ($ticks * $1)" | bc -l
}

# Where each game's board cells are: left, top, cell size, columns, rows.
board() {
  case "$1" in
    lumora) echo 59 232 57 8 8 ;;
    gweled) echo 24 51 48 8 8 ;;
    kdiamond) echo 23 65 23 12 12 ;;
  esac
}
window_of() {  # the game's largest window
  local best="" most=0 w width height
  for w in $(xdotool search --pid "$pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" | grep -E '^(WIDTH|HEIGHT)=' | tr 'A-Z' 'a-z')"
    if [ $((width * height)) -gt "$most" ]; then most=$((width * height)); best=$w; fi
  done
  echo "$best"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Clicks two neighbouring cells every half second, for `seconds`.
swapping() {
  read -r left top cell columns rows < <(board "$1")
  local window end=$((SECONDS + $2))
  window=$(window_of)
  while [ $SECONDS -lt $end ]; do
    local c=$((RANDOM % (columns - 1))) r=$((RANDOM % rows))
    click "$window" $((left + c * cell)) $((top + r * cell))
    click "$window" $((left + (c + 1) * cell)) $((top + r * cell))
    sleep 0.5
  done
}
# From the main menu into a game at rest.
into_game() {
  case "$1" in
    lumora) ;;  # started there by its presses
    gweled) click "$(window_of)" 51 178 ;;  # "Normal"
    kdiamond) ;;  # KDiamond opens on a game
  esac
}

declare -A figure
measure() {
  local name="$1"
  # The first frame: the median of five launches.
  local launches=()
  for _ in 1 2 3 4 5; do
    rm -f "$work/lumora.store"
    launches+=("$("$work/first_frame" bash -c "$(declare -f launch); lumora='$lumora' work='$work'; launch $name")")
  done
  figure[$name,first]=$(printf '%s\n' "${launches[@]}" | sort -n | sed -n 3p)

  start "$name"; sleep 5
  figure[$name,rss]=$(echo "$(kib "$pid" Rss) / 1024" | bc -l)
  figure[$name,pss]=$(echo "$(kib "$pid" Pss) / 1024" | bc -l)
  sleep 1; figure[$name,menu]=$(cpu_over "$seconds"); stop

  local game=()
  [ "$name" = lumora ] && game=(--press Canvas_MainMenu.Button_NewGame
    --press "Canvas_Panel_NewGame.Button_Check_Mode(4)" --press Canvas_Panel_NewGame.Button_Play_NewGame)
  if [ "$name" = lumora ]; then
    # The glow switched on in the options first, as a player does.
    start "$name" --press Canvas_MainMenu.Button_Options --press Canvas_Options.Button_Lumora_On_Off \
      --press Canvas_Options.Button_Back "${game[@]}"
    sleep 12
    figure[$name,restglow]=$(cpu_over "$seconds")
    stop
    # The music switched off: what the frames and the quiet sound device cost.
    start "$name" --press Canvas_MainMenu.Button_Options --press Canvas_Options.Button_Music_On_Off \
      --press Canvas_Options.Button_Back "${game[@]}"
    sleep 12
    figure[$name,restquiet]=$(cpu_over "$seconds")
    stop
  fi
  start "$name" "${game[@]}"; sleep 4; into_game "$name"; sleep 8
  figure[$name,rest]=$(cpu_over "$seconds")
  # The peers have no glow to switch on; their resting figure stands for both.
  [ "$name" = lumora ] || figure[$name,restglow]=${figure[$name,rest]}
  [ "$name" = lumora ] || figure[$name,restquiet]=${figure[$name,rest]}
  swapping "$name" "$seconds" & local swapper=$!
  figure[$name,play]=$(cpu_over "$seconds")
  wait "$swapper" || echo "window_peers: the swaps in $name did not all go through" >&2
  stop
}

# LUMORA_BENCH_PEERS="" measures our game alone (a quicker run while tuning).
peers="${LUMORA_BENCH_PEERS-gweled kdiamond}"
games=(lumora)
if [[ " $peers " == *" gweled "* ]]; then
  [ -x /usr/games/gweled ] && games+=(gweled) || echo "window_peers: gweled is not installed; skipped" >&2
fi
if [[ " $peers " == *" kdiamond "* ]]; then
  [ -x /usr/games/kdiamond ] && command -v dbus-run-session >/dev/null && games+=(kdiamond) ||
    echo "window_peers: kdiamond is not installed; skipped" >&2
fi
for game in "${games[@]}"; do measure "$game"; done

rows=(first "launch → first painted frame (ms)" rss "RSS at the main menu, 5 s in (MiB)" pss "PSS at the main menu (MiB)"
      menu "CPU at the main menu (%)" rest "CPU in a resting game, hint pulsing (%)"
      restglow "CPU in a resting game, the glow on (ours; the peers have none) (%)"
      restquiet "CPU in a resting game, the music off (ours; the peers as they rest) (%)"
      play "CPU in play, a swap every 0.5 s (%)")
printf '| figure |'; for g in "${games[@]}"; do printf ' %s |' "$g"; done; printf ' ours / best peer |\n'
printf '|---|'; for _ in "${games[@]}"; do printf '%s' '---|'; done; printf '%s\n' '---|'
for ((i = 0; i < ${#rows[@]}; i += 2)); do
  key=${rows[i]}
  printf '| %s |' "${rows[i + 1]}"
  best=""
  for g in "${games[@]}"; do
    v=${figure[$g,$key]}
    printf ' %.2f |' "$v"
    if [ "$g" != lumora ] && { [ -z "$best" ] || [ "$(echo "$v < $best" | bc -l)" = 1 ]; }; then best=$v; fi
  done
  if [ -n "$best" ] && [ "$(echo "$best > 0" | bc -l)" = 1 ]; then
    printf ' %.2f |\n' "$(echo "${figure[lumora,$key]} / $best" | bc -l)"
  else
    printf ' – |\n'
  fi
done
echo "CPU measured over ${seconds} s a figure; the first frame is the median of five launches."
