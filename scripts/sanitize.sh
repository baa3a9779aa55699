#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (the sanitize preset, in build-sanitize/ or
# $LUMORA_SANITIZE_BUILD_DIR) and runs the whole suite there. Any report
# stops the test that made it, so a fault fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
bash "$root/scripts/setup.sh" test
LUMORA_BUILD_DIR="$build" bash "$root/scripts/build.sh" sanitize
asan="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export ASAN_OPTIONS="${ASAN_OPTIONS:-$asan}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
