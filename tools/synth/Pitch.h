#pragma once

#include <cmath>

namespace lumora::assets {

// Frequency in hertz of a MIDI note number (69 = A4 = 440 Hz); fractions
// are cents.
inline double NoteFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace lumora::assets
