#!/usr/bin/env bash
# Every figure in one run: the Google benchmarks (board rules, frames, whole
# games, the window's drawing) and the whole-process start-up and memory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build-release}"
bash "$root/scripts/setup.sh" >/dev/null
LUMORA_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release
"$build/bench/lumora_bench" --benchmark_min_time=0.2 "$@"
LUMORA_BUILD_DIR="$build" bash "$root/bench/whole_process.sh"
