#pragma once

#include <cstdint>
#include <vector>

#include "synth/AudioBuffer.h"

namespace lumora::assets {

// A 16-bit PCM mono RIFF/WAVE file of the clip at its own rate.
std::vector<std::uint8_t> EncodeWav(const AudioBuffer& clip);

}  // namespace lumora::assets
