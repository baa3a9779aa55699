#!/usr/bin/env bash
# The game in a browser: installs what is missing, builds the SDL stack for
# the browser (once; kept in build-web-sdl/), builds the page into
# build-web/ and serves its page/ (only the page's own files; the build's
# intermediates are in build-web/cmake/) on 127.0.0.1, printing the address.
#   bash scripts/web.sh            build and serve (port $LUMORA_WEB_PORT, default 8940)
#   bash scripts/web.sh --build    only build
#   bash scripts/web.sh --test     build, then the browser test (web/test/browser-test.mjs)
#   bash scripts/web.sh --bench    build, then the page's figures (web/test/browser-bench.mjs)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host="${LUMORA_BUILD_DIR:-$root/build}"
out="${LUMORA_WEB_DIR:-$root/build-web}"
port="${LUMORA_WEB_PORT:-8940}"
jobs="${LUMORA_JOBS:-$(nproc)}"
mode=serve
case "${1:-}" in
  --build) mode=build ;;
  --test) mode=test ;;
  --bench) mode=bench ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--build | --test | --bench]" >&2; exit 2 ;;
esac

bash "$root/scripts/setup.sh" web
# The pictures, sounds and music are made by the host build's tools; a host
# build already configured (scripts/test.sh's) is used as it stands.
if [ ! -f "$host/CMakeCache.txt" ]; then cmake -S "$root" --preset dev -B "$host" >/dev/null; fi
cmake --build "$host" -j "$jobs" --target lumora_assets
bash "$root/web/build-sdl.sh"

# emscripten runs its JavaScript tools on node with Debian's node packages.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
prefix="${LUMORA_WEB_SDL_DIR:-$root/build-web-sdl}/prefix"
emcmake cmake -S "$root/web" -B "$out/cmake" -DLUMORA_WEB_OUT="$out/page" -DLUMORA_HOST_BUILD="$host" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" > /dev/null 2> >(grep -v "^configure: " >&2)
cmake --build "$out/cmake" -j "$jobs"

case "$mode" in
  serve)
    echo "web: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 "$root/web/serve.py" "$out/page" "$port"
    ;;
  test | bench)
    # puppeteer-core as the lock file pins it, fetched again only when the lock changes.
    if ! cmp -s "$root/web/package-lock.json" "$root/web/node_modules/.lumora-lock" 2>/dev/null; then
      (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
      cp "$root/web/package-lock.json" "$root/web/node_modules/.lumora-lock"
    fi
    if [ "$mode" = test ]; then script=browser-test.mjs; else script=browser-bench.mjs; fi
    LUMORA_WEB_DIR="$out" node "$root/web/test/$script"
    ;;
esac
