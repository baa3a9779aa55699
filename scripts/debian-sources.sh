# Sourced by the scripts that build SDL from Debian's own sources
# (web/build-sdl.sh for the page, scripts/desktop-sdl.sh for the window).
# Needs `tag` (the prefix of its messages) set by the caller.

# apt-get source needs the source entries beside the binary ones; they are
# the same archives, so they are added once with the binary entries' URIs.
ensure_debian_source_entries() {
  apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx 'Sources' && return 0
  local sudo_cmd=() source_list
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    source_list=/etc/apt/sources.list.d/lumora-deb-src.sources
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo_cmd[@]}" tee "$source_list" >/dev/null
  else
    source_list=/etc/apt/sources.list.d/lumora-deb-src.list
    grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb /deb-src /' \
      | "${sudo_cmd[@]}" tee "$source_list" >/dev/null
  fi
  echo "$tag: added the source entries of the existing archives ($source_list)"
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
}

# Fetches and unpacks each package's source into the current folder, once.
unpack_debian_sources() {
  local package dsc
  for package in "$@"; do
    # An unpacked source is named for its package and version: libsdl2-2.26.5+dfsg/.
    if ! ls -d "$package"-[0-9]*/ >/dev/null 2>&1; then
      apt-get source -q --download-only "$package" 2>&1 >/dev/null | grep -v 'unsandboxed as root' >&2 || true
      dsc="$(ls "${package}"_*.dsc | head -1)"
      dpkg-source --no-check -x "$dsc" >/dev/null
    fi
  done
}
