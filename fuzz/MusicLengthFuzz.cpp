// Any bytes as a music track whose length is read before it plays: the
// reader must never fail and gives a length of at least 0.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "backends/sdl/OggLength.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double seconds = lumora::OggLength::Seconds(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        std::fprintf(stderr, "OggLength: %f seconds\n", seconds);
        std::abort();
    }
    return 0;
}
