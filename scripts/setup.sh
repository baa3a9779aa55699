#!/usr/bin/env bash
# Installs the Debian packages a purpose needs, only those that are missing.
#   scripts/setup.sh [player|test|web|package|fuzz|all]...   (default: all)
# player builds and plays the game; test builds and runs the suite, the
# sanitizers and the benchmarks; web builds and tests the browser page;
# package builds and checks the Debian package; fuzz runs the fuzzers; all
# is every one of them (what scripts/test.sh, the whole chain, needs).
# Safe to run again; needs root (or sudo) only when something is missing.
# LUMORA_SETUP_LIST=1 only lists the purposes' packages, one a line.
set -euo pipefail

# The game itself: the compiler and CMake, SDL with its fonts, the options'
# CLI11, the music's decoder stb_vorbis (compiled into the game, desktop and
# browser), zlib for the picture tools, and oggenc, which encodes the
# soundtrack at build time.
player=(
  cmake make g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev
  libcli11-dev
  libstb-dev
  zlib1g-dev
  vorbis-tools
)
# The suite and the benchmarks: GoogleTest and Google Benchmark, SDL_image
# (the tests read and save pictures; the game links none), the driver's
# answers read as JSON, Xvfb and ImageMagick for the window's screenshots,
# groff for the manual page's check, fonttools to cut the fonts as the page
# has them for the test of their glyphs; bench/window_peers.sh and the F1 test
# click and type with xdotool (with a session bus for KDiamond and the
# first-frame probe's X library); bench/whole_process.sh times and sums.
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-image-dev
  nlohmann-json3-dev
  xvfb imagemagick xdotool dbus libx11-dev
  groff-base fonttools
  time bc
)
# scripts/web.sh: emscripten, the SDL stack built from Debian's sources (and patched),
# the fonts cut down, the page's files precompressed (Brotli beside gzip)
# and wasm-opt, and the browser the page is tested in. The browser test's
# puppeteer-core comes from npm: Debian's, unless a node that brings its
# own is installed.
web=(emscripten fonttools brotli binaryen chromium patch)
if ! command -v npm >/dev/null; then web+=(npm); fi
# scripts/package.sh and package-check.sh: the Debian package, the checks
# of its desktop entry, AppStream file and policy, and its window opened
# under Xvfb and looked at.
package=(build-essential dpkg-dev debhelper desktop-file-utils appstream lintian xvfb imagemagick)
# scripts/fuzz.sh: clang and its libFuzzer and sanitizer runtimes.
fuzz=(clang libclang-rt-14-dev)

packages=()
[ $# -gt 0 ] || set -- all
for purpose in "$@"; do
  case "$purpose" in
    player) packages+=("${player[@]}") ;;
    test) packages+=("${player[@]}" "${test[@]}") ;;
    # The page's pictures, sounds and music come from the host build's tools.
    web) packages+=("${player[@]}" "${web[@]}") ;;
    package) packages+=("${player[@]}" "${package[@]}") ;;
    fuzz) packages+=("${player[@]}" "${fuzz[@]}") ;;
    all) packages+=("${player[@]}" "${test[@]}" "${web[@]}" "${package[@]}" "${fuzz[@]}") ;;
    *) echo "setup: '$purpose' is not one of player, test, web, package, fuzz, all" >&2; exit 2 ;;
  esac
done

if [ "${LUMORA_SETUP_LIST:-0}" = 1 ]; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
for pkg in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package for $* is installed"
  exit 0
fi

echo "setup: installing for $*: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package lock for a while: wait for it.
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
