#pragma once

#include "music/Score.h"
#include "music/TrackPlan.h"
#include "synth/AudioBuffer.h"

namespace lumora::assets {

constexpr int kMusicSampleRate = 22050;

// Plays a score and mixes it: every part to the dry mix and its sends, an
// echo feeding the reverb, then the fades that open and end the track and
// a normalisation to -3 dBFS.
class TrackRenderer {
public:
    explicit TrackRenderer(int sampleRate = kMusicSampleRate) : sampleRate_(sampleRate) {}

    AudioBuffer Render(const Score& score, const TrackPlan& plan) const;

private:
    int sampleRate_;
};

}  // namespace lumora::assets
