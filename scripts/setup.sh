#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Safe to run again; needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  # the music's decoder, stb_vorbis, compiled into the game (desktop and browser)
  libstb-dev
  fonts-dejavu-core xvfb imagemagick
  zlib1g-dev
  # the soundtrack is encoded to Ogg Vorbis at build time
  vorbis-tools
  # the programs' options layer
  libcli11-dev
  # tests: driver answers read as JSON
  nlohmann-json3-dev
  # bench/window_peers.sh: clicks into the games, a session bus for
  # KDiamond, and the first-frame probe's X library
  xdotool dbus libx11-dev
  # bench/whole_process.sh: peak memory and its arithmetic
  time bc
  # scripts/fuzz.sh: clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # scripts/package.sh and package-check.sh: the Debian package, its manual
  # page and the checks of its desktop entry, AppStream file and policy
  build-essential dpkg-dev debhelper help2man desktop-file-utils appstream lintian
  # scripts/web.sh: the browser build (emscripten, the SDL stack from Debian's
  # sources, the fonts cut down, also for the suite's test of them), its music
  # encoder and the browser it is tested in
  emscripten fonttools vorbis-tools chromium
  # the page's files precompressed (Brotli beside gzip) and wasm-opt
  brotli binaryen
)
# The browser test's puppeteer-core comes from npm: Debian's, unless a node
# that brings its own is installed.
if ! command -v npm >/dev/null; then packages+=(npm); fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package lock for a while: wait for it.
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
