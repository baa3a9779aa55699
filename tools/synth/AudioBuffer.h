#pragma once

#include <cstddef>
#include <vector>

namespace lumora::assets {

// Mono samples in -1..1 at a fixed rate: one clip, one bus of a mix or one
// instrument's part.
class AudioBuffer {
public:
    AudioBuffer(int sampleRate, double seconds);

    int sampleRate() const { return sampleRate_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    // The sample at a time, for events placed in seconds.
    std::size_t IndexAt(double seconds) const;

    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    // Adds to a sample, ignoring positions past the end, so a note's tail
    // can simply run over the clip's end.
    void Accumulate(std::size_t i, double value);
    void Mix(const AudioBuffer& other, double gain);

    float Peak() const;
    // Scales the clip so that its loudest sample reaches `peak`.
    void Normalise(double peak);
    // Raised-cosine fades, which start and end without a click.
    void FadeIn(double seconds);
    void FadeOut(double seconds);

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace lumora::assets
