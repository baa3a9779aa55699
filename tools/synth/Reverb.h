#pragma once

#include <vector>

namespace lumora::assets {

// A small mono room: parallel damped feedback combs into serial allpasses
// (the Schroeder-Moorer layout). Gives back only the reverberated signal.
class Reverb {
public:
    // `size` and `damping` in 0..1: larger rooms ring longer, more damping
    // darkens the tail.
    Reverb(int sampleRate, double size, double damping);

    float Process(float input);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float memory = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
    };

    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damping_;
};

}  // namespace lumora::assets
