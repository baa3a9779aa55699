#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumora {

// A float sample rounded half away from zero, as lround does, then clipped
// to 16 bits (the same sample as clipping first gives), still a float: in a
// form the compiler vectorises.
inline float RoundedAndClipped(float value) {
    const float rounded = value + std::copysign(0.5f, value);
    return std::max(std::min(rounded, 32767.0f), -32768.0f);
}

// The sample in 16 bits. The decoder and the rate doubler share it, so
// their samples round alike.
inline std::int16_t ToSample(float value) { return static_cast<std::int16_t>(RoundedAndClipped(value)); }

// The same sample kept as a float (a whole number), cut through a 32-bit
// integer, which the compiler vectorises where a 16-bit one between floats
// stays a sample at a time.
inline float ToWholeSample(float value) {
    return static_cast<float>(static_cast<std::int32_t>(RoundedAndClipped(value)));
}

}  // namespace lumora
