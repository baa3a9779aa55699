#!/usr/bin/env bash
# Stages the page's data: web/stage-data.sh DATA GENERATED OUT. The game's
# data and the host build's pictures and sounds are copied as they are but
# for the icons, which are not the game's; the fonts are cut down to the
# glyphs of every text the game can show (cut-fonts.sh), which is most of
# what the page would otherwise download.
set -euo pipefail
data="$1"
generated="$2"
out="$3"
rm -rf "$out"
mkdir -p "$out/fonts" "$out/generated"
cp "$data"/*.cfg "$out/"
cp -r "$data/lang" "$out/lang"
cp "$data/fonts/LICENSE" "$out/fonts/"
cp -r "$generated"/. "$out/generated/"
# The game reads its pictures from the packed sheet (pictures/atlas.sheet);
# the PNGs beside it are the build's record. The icons are the desktop's
# and the page's own (web/publish.py puts the page's beside it).
rm -f "$out"/generated/pictures/*.png "$out/generated/icon.png"
rm -rf "$out/generated/icons" "$out/generated/web-icons"
# The music is not in the first download: the tracks (Ogg Vorbis, streamed)
# go beside the page, which fetches them after the game's first frame. An
# older build's WAV of a track stays behind.
music="$(dirname "$out")/music"
rm -rf "$music"
mkdir -p "$music"
for ogg in "$out"/generated/music/*.ogg; do
  [ -e "$ogg" ] || continue
  rm -f "${ogg%.ogg}.wav"
  mv "$ogg" "$music/"
done

# Nor are the sound effects beyond the taps' (the bursts, the lost life),
# which only a game plays: they come with the music.
sounds="$(dirname "$out")/sounds"
rm -rf "$sounds"
mkdir -p "$sounds"
for wav in "$out"/generated/sounds/*.wav; do
  case "$(basename "$wav")" in click_*) ;; *) mv "$wav" "$sounds/" ;; esac
done

bash "$(dirname "$0")/cut-fonts.sh" "$data" "$data/../src" "$out/fonts"
