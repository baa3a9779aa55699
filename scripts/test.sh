#!/usr/bin/env bash
# Sets everything up, builds and runs every test (the dev preset, in build/
# or $LUMORA_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh" all
LUMORA_BUILD_DIR="$build" bash "$root/scripts/build.sh" dev
ctest --test-dir "$build" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (about 5 minutes on two cores); LUMORA_SANITIZE_IN_TESTS=0 leaves it out.
if [ "${LUMORA_SANITIZE_IN_TESTS:-1}" != "0" ]; then
  bash "$root/scripts/sanitize.sh"
fi

# Every fuzzer of the readers of outside bytes (each that fuzz/ builds, new
# ones included), for LUMORA_FUZZ_SECONDS (20) each from the seeds in
# fuzz/corpus, two at a time on two cores (1 min 45 s for five targets with
# their build); LUMORA_FUZZ_IN_TESTS=0 leaves it out.
if [ "${LUMORA_FUZZ_IN_TESTS:-1}" != "0" ]; then
  fuzz_jobs=$(nproc)
  if [ "$fuzz_jobs" -gt 4 ]; then fuzz_jobs=4; fi
  bash "$root/scripts/fuzz.sh" -t "${LUMORA_FUZZ_SECONDS:-20}" -j "$fuzz_jobs" -m 64 --fresh
fi

# The Debian package: built, checked, installed, played, opened under Xvfb,
# upgraded and purged (1 min 20 s to 2 min 15 s on two cores, as busy as the
# machine is); LUMORA_PACKAGE_IN_TESTS=0
# leaves it out.
if [ "${LUMORA_PACKAGE_IN_TESTS:-1}" != "0" ]; then
  bash "$root/scripts/package.sh"
  bash "$root/scripts/package-check.sh"
fi

# The browser build and its test in a real headless Chromium, as a phone and
# as a desktop; LUMORA_WEB_IN_TESTS=0 leaves it out.
if [ "${LUMORA_WEB_IN_TESTS:-1}" != "0" ]; then
  bash "$root/scripts/web.sh" --test
fi
