#!/usr/bin/env bash
# Builds every fuzzer of the readers of outside bytes with clang (the fuzz
# preset, in build-fuzz/ or $LUMORA_FUZZ_BUILD_DIR) and runs each under ASan
# and UBSan:
#
#   scripts/fuzz.sh [-t SECONDS] [-t TARGET=SECONDS]... [-j JOBS] [-m MB] [--fresh] [TARGET...]
#
#   -t SECONDS         how long each target runs (default 60)
#   -t TARGET=SECONDS  how long that one runs
#   -j JOBS            how many targets run at once (default 1)
#   -m MB              the most memory a fuzzing process may hold (default 128)
#   --fresh            learn in a folder of its own, dropped afterwards, so
#                      that a run starts from the seeds alone (the test
#                      command's way)
#   TARGET             the targets to run (default every one the build lists)
#
# The seeds in fuzz/corpus/TARGET stay as they are; what the fuzzer learns
# collects in $build/corpus/TARGET, its output in $build/logs/TARGET.log, an
# input that fails in $build/crashes/TARGET/. A target fails on a crash, a
# sanitizer's report, a leak, an input running over 10 s, one allocation
# over 64 MB or a process over MB. A process holds 45 MB of ASan's and
# libFuzzer's own from the seeds, and up to 64 MB after an hour on a large
# learnt corpus, hence the default. Prints the runs and seconds of each
# target, and the most memory its process held, and exits non-zero if any
# failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}"

usage() {
  sed -n '5,15p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

seconds=60
declare -A seconds_of=()
jobs=1
rss_mb=128
fresh=0
wanted=()
while [ $# -gt 0 ]; do
  case "$1" in
    -t) [ $# -ge 2 ] || usage
        if [[ "$2" == *=* ]]; then seconds_of["${2%%=*}"]="${2#*=}"; else seconds="$2"; fi
        shift 2 ;;
    -j) [ $# -ge 2 ] || usage; jobs="$2"; shift 2 ;;
    -m) [ $# -ge 2 ] || usage; rss_mb="$2"; shift 2 ;;
    --fresh) fresh=1; shift ;;
    -h|--help) usage ;;
    -*) echo "fuzz: unknown option $1" >&2; usage ;;
    [0-9]*) seconds="$1"; shift ;;  # the older form: fuzz.sh SECONDS [TARGET...]
    *) wanted+=("$1"); shift ;;
  esac
done
for value in "$seconds" "${seconds_of[@]}" "$jobs" "$rss_mb"; do
  [[ "$value" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: $value is not a whole number of seconds or jobs" >&2; exit 2; }
done

bash "$root/scripts/setup.sh" fuzz
cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target lumora_fuzzers

# Every target the build made: name, program, seeds, dictionary, longest input.
declare -A program=() seeds=() dict=() max_len=()
names=()
while IFS=$'\t' read -r name exe corpus dictionary longest; do
  names+=("$name")
  program[$name]="$exe" seeds[$name]="$corpus" dict[$name]="$dictionary" max_len[$name]="$longest"
done < "$build/fuzz/fuzzers.tsv"
if [ ${#wanted[@]} -eq 0 ]; then wanted=("${names[@]}"); fi
for target in "${wanted[@]}" "${!seconds_of[@]}"; do
  if [ -z "${program[$target]:-}" ]; then
    echo "fuzz: unknown target $target (${names[*]})" >&2
    exit 2
  fi
done

results="$(mktemp -d)"
learnt="$build/corpus"
if [ "$fresh" = 1 ]; then learnt="$(mktemp -d)"; fi
cleanup() {
  rm -rf "$results"
  if [ "$fresh" = 1 ]; then rm -rf "$learnt"; fi
}
trap cleanup EXIT

# ASan's quarantine of freed memory is 256 MB by default, four times the
# limit; a small one still catches a use soon after a free.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=4}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

run() {
  local target="$1" time="${seconds_of[$1]:-$seconds}"
  local log="$build/logs/$target.log"
  mkdir -p "$learnt/$target" "$build/crashes/$target" "$build/logs"
  local dict_flag=() seed_folder=()
  if [ "${dict[$target]}" != "-" ]; then dict_flag=(-dict="${dict[$target]}"); fi
  if [ "${seeds[$target]}" != "-" ]; then seed_folder=("${seeds[$target]}"); fi
  local start status=0
  start=$(date +%s)
  "${program[$target]}" "$learnt/$target" "${seed_folder[@]}" "${dict_flag[@]}" \
    -max_len="${max_len[$target]}" -max_total_time="$time" -timeout=10 \
    -rss_limit_mb="$rss_mb" -malloc_limit_mb=64 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target/" >"$log" 2>&1 || status=$?
  local runs peak
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  printf '%s\t%s\t%s\t%s\t%s\n' "$target" "${runs:-0}" "$(($(date +%s) - start))" "${peak:-?}" "$status" \
    >"$results/$target"
}

echo "fuzz: ${wanted[*]}, $jobs at a time"
running=0
for target in "${wanted[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  run "$target" &
  running=$((running + 1))
done
wait || true

failed=()
printf 'fuzz: %-16s %12s %8s %8s\n' target runs seconds "peak MB"
for target in "${wanted[@]}"; do
  IFS=$'\t' read -r _ runs took peak status <"$results/$target"
  verdict=ok
  if [ "$status" != 0 ]; then
    verdict="FAILED (see $build/logs/$target.log)"
    failed+=("$target")
  fi
  printf 'fuzz: %-16s %12s %8s %8s  %s\n' "$target" "$runs" "$took" "$peak" "$verdict"
done
if [ ${#failed[@]} -ne 0 ]; then
  for target in "${failed[@]}"; do
    echo "--- $target" >&2
    grep -E -A12 '^==[0-9]+==|ERROR: libFuzzer|runtime error|SUMMARY' "$build/logs/$target.log" | head -40 >&2 || true
  done
  echo "fuzz: FAILED: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "fuzz: every target ran without a fault"
