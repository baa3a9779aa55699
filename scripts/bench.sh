#!/usr/bin/env bash
# Every figure in one run: the Google benchmarks (board rules, frames, whole
# games, the window's drawing), the whole-process start-up and memory and
# the window beside two peers,
# from the bench preset's Release build (build-bench/ or $LUMORA_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build-bench}"
bash "$root/scripts/setup.sh" test >/dev/null
LUMORA_BUILD_DIR="$build" bash "$root/scripts/build.sh" bench
"$build/bench/lumora_bench" --benchmark_min_time=0.2 "$@"
LUMORA_BUILD_DIR="$build" bash "$root/bench/whole_process.sh"
# The window beside gweled and KDiamond, where they are installed.
LUMORA_BUILD_DIR="$build" bash "$root/bench/window_peers.sh"
