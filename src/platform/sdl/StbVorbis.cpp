// stb_vorbis's decoder itself, from the system's copy (Debian's libstb-dev),
// built in this one file with its own warnings silenced (src/CMakeLists.txt).
#include <stb/stb_vorbis.h>
