// stb_vorbis's decoder itself, from the system's copy (Debian's libstb-dev),
// built in this one file with its own warnings silenced (src/CMakeLists.txt).
#include <stdio.h>

// It reads a stream's file a byte at a time; each stream is read by one
// thread at a time (the device's, under its lock once playing), so stdio's
// per-call locking is only cost, a sixth of the decoding's.
#define fgetc getc_unlocked
#include <stb/stb_vorbis.h>
