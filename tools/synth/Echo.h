#pragma once

#include <vector>

#include "synth/Filter.h"

namespace lumora::assets {

// A feedback delay whose repeats grow darker, like tape. Gives back only
// the repeats.
class Echo {
public:
    Echo(int sampleRate, double delaySeconds, double feedback, double tone);

    float Process(float input);

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    double feedback_;
    Filter tone_;
};

}  // namespace lumora::assets
