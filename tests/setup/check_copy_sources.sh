#!/usr/bin/env bash
# The package builds from any copy of the sources: a copy without git (a
# tarball's) yields the same files as the git checkout's, without the build
# folders. Before, scripts/package.sh failed there with "fatal: not a git
# repository" and "cp: missing file operand".
#   check_copy_sources.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1"
work="$2"
rm -rf "$work"
bash "$source_dir/scripts/copy-sources.sh" "$source_dir" "$work/checkout"
[ -f "$work/checkout/CMakeLists.txt" ] && [ -f "$work/checkout/debian/rules" ] || { echo "the checkout's copy is empty"; exit 1; }
# The tarball: the checkout's files, no git, and build folders of its own.
cp -a "$work/checkout" "$work/tarball"
mkdir -p "$work/tarball/build/tests" "$work/tarball/build-player"
touch "$work/tarball/build/tests/left" "$work/tarball/build-player/lumora"
bash "$source_dir/scripts/copy-sources.sh" "$work/tarball" "$work/tarball/build-package/work/lumora-quorbit"
copied="$work/tarball/build-package/work/lumora-quorbit"
if ! diff <(cd "$work/checkout" && find . -type f | sort) <(cd "$copied" && find . -type f | sort); then
  echo "a copy without git differs from the checkout's"
  exit 1
fi
rm -rf "$work"
