#!/usr/bin/env bash
# Builds SDL2, FreeType and SDL2_ttf for the browser
# from Debian's own sources, as static libraries, into a prefix that the web
# build points at: build-web-sdl/prefix (or $LUMORA_WEB_SDL_DIR/prefix).
# emscripten's ports would download them, and nothing outside Debian can be
# reached. A finished prefix is kept: the next run only checks it, and
# builds again only when this script (its packages or options) changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="${LUMORA_WEB_SDL_DIR:-$root/build-web-sdl}"
prefix="$work/prefix"
stamp="$prefix/.complete"
jobs="${LUMORA_JOBS:-$(nproc)}"
sources=(libsdl2 freetype libsdl2-ttf)

# Our changes to SDL, each a patch beside this script.
patches=("$root/web/sdl-gles2-shaders-on-first-use.patch" "$root/web/sdl-gles2-target-checked-once.patch")

recipe="$(cat "$0" "$root/scripts/debian-sources.sh" "${patches[@]}" | sha256sum | cut -d' ' -f1)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
  echo "web: the SDL stack is built ($prefix)"
  exit 0
fi

tag=web
source "$root/scripts/debian-sources.sh"
ensure_debian_source_entries
mkdir -p "$work/src"
cd "$work/src"
unpack_debian_sources "${sources[@]}"
source_dir() { ls -d "$work/src/$1"-[0-9]*/ | head -1; }
for change in "${patches[@]}"; do
  # Applied once: a source that has it already is left as it is.
  if ! patch -d "$(source_dir libsdl2)" -p1 -R --dry-run -s -f < "$change" >/dev/null 2>&1; then
    patch -d "$(source_dir libsdl2)" -p1 -s -N < "$change"
  fi
done

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
configure_and_install() {
  local name="$1" dir="$2"
  shift 2
  # Built for size and as bitcode, so the page's link optimises across it
  # and keeps only what the game calls.
  emcmake cmake -S "$dir" -B "$work/build/$name" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_C_FLAGS=-flto \
    -DCMAKE_CXX_FLAGS=-flto -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
    > /dev/null 2> >(grep -v "^configure: " >&2)
  cmake --build "$work/build/$name" -j "$jobs" >/dev/null
  cmake --install "$work/build/$name" >/dev/null
  echo "web: built $name"
}

configure_and_install SDL2 "$(source_dir libsdl2)" -DSDL_PTHREADS=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
configure_and_install freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
configure_and_install SDL2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
echo "$recipe" > "$stamp"
echo "web: the SDL stack is in $prefix"
