#!/usr/bin/env bash
# Cuts the game's fonts down to the glyphs of every text the game can draw:
# web/cut-fonts.sh DATA SOURCES OUT. The texts are the three languages'
# records, the configuration and every string written in the sources (the
# language arrows are symbols written there), and every printable ASCII and
# Latin-1 character: numbers, versions and addresses are made at run time.
set -euo pipefail
data="$1"
sources="$2"
out="$3"
mkdir -p "$out"
texts="$(mktemp)"
trap 'rm -f "$texts"' EXIT
cat "$data"/lang/*.lang "$data"/*.cfg > "$texts"
grep -rhoP --include='*.cpp' --include='*.h' '"(?:[^"\\\n]|\\.)*"' "$sources" >> "$texts"
for font in "$data"/fonts/*.ttf; do
  # A table it cannot cut, the font's timestamp (FFTM), is left out, as it should be.
  pyftsubset "$font" --text-file="$texts" --unicodes='U+0020-007E,U+00A0-00FF' \
    --layout-features='kern,liga' --no-hinting --desubroutinize --output-file="$out/$(basename "$font")" \
    2> >(grep -v "FFTM NOT subset" >&2)
done
