#!/usr/bin/env bash
# Builds SDL2 and SDL2_ttf for the desktop window from Debian's own sources,
# as static libraries, into a prefix that `-DLUMORA_STATIC_SDL=ON` links:
# build-desktop-sdl/prefix (or $LUMORA_DESKTOP_SDL_DIR/prefix).
#
# Debian's libSDL2 links every backend it was built with: Wayland, KMS/DRM,
# libdecor, xkbcommon, PulseAudio (with libsndfile and its codecs), ALSA,
# libsamplerate and libdbus, with systemd and libgcrypt behind them: of the
# 63 libraries in the window's memory at the main menu, 35 that a window on
# X11 does not call (PulseAudio's, where it plays, once the sound opens). This build has the same
# backends and options, but SDL opens each backend's libraries at run time,
# and only those of the backends it uses. FreeType and HarfBuzz stay
# Debian's own shared libraries. A finished prefix is kept: the next run
# only checks it, and builds again only when this script changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="${LUMORA_DESKTOP_SDL_DIR:-$root/build-desktop-sdl}"
prefix="$work/prefix"
stamp="$prefix/.complete"
jobs="${LUMORA_JOBS:-$(nproc)}"

recipe="$(cat "$0" "$root/scripts/debian-sources.sh" | sha256sum | cut -d' ' -f1)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
  echo "desktop-sdl: built ($prefix)"
  exit 0
fi

tag=desktop-sdl
source "$root/scripts/debian-sources.sh"
ensure_debian_source_entries
mkdir -p "$work/src"
cd "$work/src"
unpack_debian_sources libsdl2 libsdl2-ttf
source_dir() { ls -d "$work/src/$1"-[0-9]*/ | head -1; }

# Debian's configuration (debian/rules of libsdl2), each backend loaded when used.
mkdir -p "$work/build/SDL2"
(cd "$work/build/SDL2" && "$(source_dir libsdl2)/configure" --prefix="$prefix" --disable-shared --enable-static \
  --with-pic --disable-rpath --disable-arts --disable-esd --disable-nas --disable-jack --disable-fusionsound \
  --disable-video-directfb --disable-video-rpi --disable-video-vivante --disable-video-opengles1 \
  --enable-alsa --enable-alsa-shared --enable-pulseaudio --enable-pulseaudio-shared \
  --enable-sndio --enable-sndio-shared --enable-pipewire --enable-pipewire-shared \
  --enable-libsamplerate --enable-libsamplerate-shared --enable-video-x11 --enable-x11-shared \
  --enable-video-wayland --enable-wayland-shared --enable-libdecor --enable-libdecor-shared \
  --enable-video-kmsdrm --enable-kmsdrm-shared --enable-video-opengl --enable-video-opengles \
  --enable-video-opengles2 --enable-video-vulkan --enable-dbus --enable-ibus --enable-fcitx --enable-libudev \
  --enable-hidapi --enable-hidapi-joystick >/dev/null)
make -C "$work/build/SDL2" -j "$jobs" >/dev/null 2> >(grep -v "modifier ignored" >&2)
make -C "$work/build/SDL2" install >/dev/null
echo "desktop-sdl: built SDL2"

cmake -S "$(source_dir libsdl2-ttf)" -B "$work/build/SDL2_ttf" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON >/dev/null
cmake --build "$work/build/SDL2_ttf" -j "$jobs" >/dev/null
cmake --install "$work/build/SDL2_ttf" >/dev/null
echo "desktop-sdl: built SDL2_ttf"
echo "$recipe" > "$stamp"
echo "desktop-sdl: the SDL stack is in $prefix"
