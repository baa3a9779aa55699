#!/usr/bin/env bash
# Builds the Debian package lumora-quorbit_VERSION_ARCH.deb into
# build-package/ (or $LUMORA_PACKAGE_DIR), from a git checkout or any other
# copy of the sources. dpkg-buildpackage writes next to the source folder it
# builds, so it builds a copy of the sources inside build-package/ and
# leaves the working tree untouched.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${LUMORA_PACKAGE_DIR:-$root/build-package}"
bash "$root/scripts/setup.sh" package >/dev/null

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
project="$(sed -n 's/^project(LumoraQuorbit VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
if [ "$version" != "$project" ]; then
  echo "package: debian/changelog is at $version but the game at $project: add a changelog entry" >&2
  exit 1
fi
work="$out/work"
source="$work/lumora-quorbit-$version"
rm -rf "$work"
mkdir -p "$source"
bash "$root/scripts/copy-sources.sh" "$root" "$source"

echo "package: building lumora-quorbit $version"
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b) \
  > "$work/build.log" 2>&1 || { tail -40 "$work/build.log"; echo "package: failed (log in $work/build.log)" >&2; exit 1; }

arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
deb="lumora-quorbit_${version}_${arch}.deb"
rm -f "$out"/lumora-quorbit_*.deb
mv "$work/$deb" "$out/"
# The built sources go: the installed game must stand on its own.
rm -rf "$source"
echo "package: $out/$deb"
