#pragma once

#include <string_view>

namespace lumora {

// The length of an Ogg Vorbis file without decoding it: the sample rate
// from its identification header, the sample count from the granule
// position of its last page.
struct OggLength {
    // In seconds; 0 when the bytes are no Ogg Vorbis file.
    static double Seconds(std::string_view file);
};

}  // namespace lumora
