#!/usr/bin/env bash
# Builds the fuzzers of the data-file readers with clang (the fuzz preset, in
# build-fuzz/ or $LUMORA_FUZZ_BUILD_DIR) and runs each for
# SECONDS (default 60): scripts/fuzz.sh [SECONDS] [TARGET...], TARGET one of
# prefstore, config, language, music, musiclength (default all). The seeds in fuzz/corpus stay
# as they are; what the fuzzer learns collects in $build/corpus/TARGET and an
# input that fails is written to $build/crashes/TARGET/. Exits non-zero if
# any target failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(prefstore config language music musiclength); fi

# The longest input of each reader: a few times its largest real file.
declare -A max_len=([prefstore]=4096 [config]=8192 [language]=8192 [music]=16384 [musiclength]=16384)

bash "$root/scripts/setup.sh"
cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
failed=()
for target in "${targets[@]}"; do
  if [ -z "${max_len[$target]:-}" ]; then
    echo "fuzz: unknown target $target (prefstore, config, language, music or musiclength)" >&2
    exit 2
  fi
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" "$build/corpus/$target" "$root/fuzz/corpus/$target" \
      -dict="$root/fuzz/$target.dict" -max_len="${max_len[$target]}" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$target/"; then
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a fault"
