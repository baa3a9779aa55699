// stb_vorbis's decoder itself, from the system's copy (Debian's libstb-dev),
// built in this one file with its own warnings silenced (cmake/Sdl.cmake).
// Tracks are decoded from memory (VorbisStream maps them), so its readers
// of files and of pushed data stay out.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
