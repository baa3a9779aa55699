#!/usr/bin/env bash
# Checks the built Debian package as a player's machine meets it: its
# desktop entry, AppStream file, manual page and lintian; then installs it
# with apt-get, opens its window under Xvfb on a first start and looks at
# the menu it draws (no consent asked), plays a scripted game with the
# installed program from its installed data, upgrades it over a player's
# store and purges it, checking that every file it put down is gone. Needs root (CI runs as root on a fresh machine).
#   scripts/package-check.sh [DEB]   (default: build-package/lumora-quorbit_*.deb)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$(realpath "${1:-$(ls "$root"/build-package/lumora-quorbit_*.deb | head -n 1)}")"
display="${LUMORA_XVFB_DISPLAY:-:98}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 -y -q "$@"; }

work="$(mktemp -d)"
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  if dpkg-query -W -f='${Status}' lumora-quorbit 2>/dev/null | grep -q "ok installed"; then
    apt_get purge lumora-quorbit >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package-check: $*" >&2; exit 1; }
step() { echo "package-check: $*"; }

step "checking $(basename "$deb")"
dpkg-deb -x "$deb" "$work/files"
desktop-file-validate "$work"/files/usr/share/applications/*.desktop
id="$(sed -n 's/^app\.packageId *= *"\{0,1\}\([^" ]*\).*/\1/p' "$root/data/app.cfg")"
metainfo="$work/files/usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream file named after app.packageId ($id)"
appstreamcli validate --no-net "$metainfo"
for lang in uk ru; do
  grep -q "<p xml:lang=\"$lang\">" "$metainfo" || fail "the AppStream description has no $lang text"
  grep -q "<caption xml:lang=\"$lang\">" "$metainfo" || fail "the screenshots have no $lang caption"
done
grep -q "<content_rating type=\"oars-" "$metainfo" || fail "the AppStream file has no content rating"
for words in "How to play" "Як грати" "Как играть"; do
  grep -q "$words" "$metainfo" || fail "the AppStream description does not say how to play ($words)"
done
for size in 48 64 128 256 512; do
  icon="$work/files/usr/share/icons/hicolor/${size}x${size}/apps/lumora-quorbit.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is missing or of another size"
done
zcat "$work/files/usr/share/man/man6/lumora.6.gz" > "$work/lumora.6"
grep -q -- '-headless' "$work/lumora.6" || fail "the manual page lacks --headless"
grep -q '^\.SS How to play' "$work/lumora.6" || fail "the manual page does not say how to play"
[ "$(grep -c '^\.SH DESCRIPTION' "$work/lumora.6")" -eq 1 ] || fail "the manual page's description is not there once"
# Lintian reads the overrides the package ships; anything of warning level fails.
lintian --fail-on error,warning --tag-display-limit 0 "$deb"

step "installing"
if dpkg-query -W -f='${Status}' lumora-quorbit 2>/dev/null | grep -q "ok installed"; then
  apt_get purge lumora-quorbit >/dev/null
fi
apt_get install "$deb" >/dev/null
files="$work/installed.list"
dpkg-query -L lumora-quorbit > "$files"

# The player: a fresh home of their own, whose XDG data folder keeps the store.
export HOME="$work/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
store="$HOME/.local/share/Lumora/Quorbit/prefs.store"

step "a first start in the window under Xvfb $display"
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  if [ -e "/tmp/.X11-unix/X${display#:}" ]; then break; fi
  sleep 0.1
done
kill -0 "$xvfb" 2>/dev/null || fail "Xvfb could not start on $display (LUMORA_XVFB_DISPLAY names another)"
shot="$work/menu.png"
DISPLAY="$display" /usr/games/lumora --window 540x960 --screenshot "$shot" --after 2 2> "$work/window.err"
[ -s "$shot" ] || fail "the window drew nothing to save"
# The desktop asks no consent: the menu is up by then, and nothing of consent is kept.
grep -q currentGameMode "$store" || fail "the window's first start did not reach the main menu"
! grep -q isAcceptedPrivacyPolicy "$store" || fail "the window's first start asked for consent"
# Without a sound card the game says so in one line, and nothing else is said.
said="$(grep -c . "$work/window.err" || true)"
if [ "$said" -gt 1 ] || { [ "$said" -eq 1 ] && ! grep -q '^AUDIO: no sound device' "$work/window.err"; }; then
  fail "the window's start said more than the one line about sound: $(cat "$work/window.err")"
fi
cp "$shot" "$(dirname "$deb")/installed-menu.png"
# The main menu at 540 x 960: the night-blue screen, the Continue button's
# blue plate dimmed (a first start has no game to continue), the New game
# button's muted plate, and smooth text and figures.
pixel_near() {  # X,Y R G B: the pixel is within 24 of that colour in each channel
  local rgb
  rgb="$(convert "$shot" -format "%[fx:int(255*p{$1}.r)] %[fx:int(255*p{$1}.g)] %[fx:int(255*p{$1}.b)]" info:)"
  read -r r g b <<<"$rgb"
  awk -v r="$r" -v g="$g" -v b="$b" -v R="$2" -v G="$3" -v B="$4" \
    'function d(x) { return x < 0 ? -x : x } BEGIN { exit !(d(r-R) <= 24 && d(g-G) <= 24 && d(b-B) <= 24) }' ||
    fail "the menu's pixel at $1 is ($rgb), not near ($2 $3 $4)"
}
pixel_near 8,8 18 16 36
pixel_near 110,230 41 65 119
pixel_near 110,375 47 64 113
colours="$(convert "$shot" -format '%k' info:)"
[ "$colours" -ge 500 ] || fail "the menu shows only $colours colours"
# The window's place and size are kept beside the store, and the next start
# without a size of its own opens it so again.
geometry="$HOME/.local/share/Lumora/Quorbit/window.cfg"
grep -q '^window.width = 540$' "$geometry" && grep -q '^window.height = 960$' "$geometry" ||
  fail "the window's size was not kept in $geometry"
kept="$(cat "$geometry")"
DISPLAY="$display" SDL_AUDIODRIVER=dummy /usr/games/lumora --quit-after 0.5
[ "$(cat "$geometry")" = "$kept" ] || fail "the window did not open as it was left: $(cat "$geometry")"
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
xvfb=""

step "playing a scripted game with /usr/games/lumora --headless"
# The installed program has only its installed data: the build's sources are gone.
answers="$(env -u LUMORA_DATA /usr/games/lumora --headless --seed 7 <<'EOF'
click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy
frames 2
click Canvas_MainMenu.Button_NewGame
click Canvas_Panel_NewGame.Button_Check_Mode(3)
click Canvas_Panel_NewGame.Button_Play_NewGame
set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501
touch 3 2
touch 4 2
settle
state
EOF
)"
score="$(grep -o '"score": [0-9]*' <<<"$answers" | tail -n 1 | grep -o '[0-9]*$')"
[ "${score:-0}" -ge 27 ] || fail "the scoring swap scored ${score:-nothing} (at least 27 expected): $answers"
[ -s "$store" ] || fail "no store in the XDG data folder ($store)"

step "upgrading over the player's store"
before="$(md5sum < "$store")"
newer="$work/newer"
dpkg-deb -R "$deb" "$newer"
sed -i 's/^Version: \(.*\)$/Version: \1+check1/' "$newer/DEBIAN/control"
dpkg-deb --root-owner-group -b "$newer" "$work/newer.deb" >/dev/null
apt_get install "$work/newer.deb" >/dev/null
dpkg-query -W -f='${Version}' lumora-quorbit | grep -q '+check1$' || fail "the upgrade did not install"
[ "$(md5sum < "$store")" = "$before" ] || fail "the upgrade changed the player's store"

step "purging"
apt_get purge lumora-quorbit >/dev/null
left=()
while IFS= read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then left+=("$path"); fi
  if [ -d "$path" ] && [[ "$path" == */lumora-quorbit* || "$path" == */lumora ]]; then left+=("$path/"); fi
done < "$files"
[ ${#left[@]} -eq 0 ] || fail "the purge left ${left[*]}"
[ -s "$store" ] || fail "the purge took the player's store (it belongs to the player)"
step "passed: $(grep -c . "$files") paths installed and purged, score $score, menu of $colours colours"
