#pragma once

#include "synth/AudioBuffer.h"

namespace lumora::assets {

constexpr int kEffectSampleRate = 44100;
constexpr int kClickCount = 3;
constexpr int kCrushCount = 4;

// A short soft tick for buttons; each variant has its own pitch, highest first.
AudioBuffer MakeClick(int variant);
// A bubble pop with a glassy ring as tiles burst. The variants climb a
// pentatonic scale so that a chain of bursts sounds like a rising tune.
AudioBuffer MakeCrush(int variant);
// A gentle falling minor phrase for a lost life.
AudioBuffer MakeLifeWasted();

}  // namespace lumora::assets
