/*
 * Feeds each input sample to eight combs side by side, then passes their sum through four
 * allpasses in turn. The delay lines carry the state, so samples must arrive in order and each
 * separate sound needs its own Reverb.
 */
#include "synth/Reverb.h"

#include <array>
#include <cmath>

namespace lumora::assets {

namespace {
// Delays in samples at 44.1 kHz, mutually prime so the echoes never line up
// into a pitched buzz.
constexpr std::array<int, 8> kCombDelays{1103, 1171, 1259, 1327, 1409, 1483, 1543, 1621};
constexpr std::array<int, 4> kAllpassDelays{547, 433, 337, 229};
constexpr float kAllpassFeedback = 0.5f;
constexpr float kInputGain = 0.03f;

// Keeps delay times the same at other rates: 1103 samples become 1201 at 48 kHz.
std::size_t Scaled(int delay, int sampleRate) {
    return static_cast<std::size_t>(std::lround(delay * static_cast<double>(sampleRate) / 44100.0));
}
}  // namespace

Reverb::Reverb(int sampleRate, double size, double damping)
    : feedback_(static_cast<float>(0.70 + 0.28 * size)), damping_(static_cast<float>(damping)) {
    for (int delay : kCombDelays) combs_.push_back({std::vector<float>(Scaled(delay, sampleRate), 0.0f)});
    for (int delay : kAllpassDelays) allpasses_.push_back({std::vector<float>(Scaled(delay, sampleRate), 0.0f)});
}

float Reverb::Process(float input) {
    float sum = 0;
    for (Comb& comb : combs_) {
        const float delayed = comb.line[comb.at];
        comb.memory = delayed * (1 - damping_) + comb.memory * damping_;
        comb.line[comb.at] = input * kInputGain + comb.memory * feedback_;
        comb.at = (comb.at + 1) % comb.line.size();
        sum += delayed;
    }
    for (Allpass& pass : allpasses_) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = sum + delayed * kAllpassFeedback;
        // Must follow the write above, which needs the incoming sum.
        sum = delayed - sum;
        pass.at = (pass.at + 1) % pass.line.size();
    }
    return sum;
}

}  // namespace lumora::assets
