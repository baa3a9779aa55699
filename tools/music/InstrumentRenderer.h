#pragma once

#include <cstdint>

#include "common/Rng.h"
#include "music/Score.h"
#include "synth/AudioBuffer.h"
#include "synth/Wavetable.h"

namespace lumora::assets {

// Plays single notes of the soundtrack's instruments into a buffer. The
// tuned voices live in InstrumentRenderer.cpp, the drums in Percussion.cpp.
class InstrumentRenderer {
public:
    InstrumentRenderer(int sampleRate, std::uint64_t seed);

    void Play(Instrument instrument, const Note& note, AudioBuffer& out);

private:
    void Pad(const Note& note, AudioBuffer& out);
    void Pluck(const Note& note, AudioBuffer& out);
    void Mallet(const Note& note, AudioBuffer& out);
    void ElectricPiano(const Note& note, AudioBuffer& out);
    void Bell(const Note& note, AudioBuffer& out);
    void Flute(const Note& note, AudioBuffer& out);
    void Bass(const Note& note, AudioBuffer& out);
    void Kick(const Note& note, AudioBuffer& out);
    void Hat(const Note& note, AudioBuffer& out);
    void Shaker(const Note& note, AudioBuffer& out);
    void Snap(const Note& note, AudioBuffer& out);

    int sampleRate_;
    Rng rng_;
    Wavetable padWave_;
    Wavetable pluckWave_;
};

}  // namespace lumora::assets
