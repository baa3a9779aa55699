#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"

namespace lumora {

// A sound device that plays nothing but keeps time: a clip plays for its
// length (SetClipLength; a short default otherwise), and every clip started
// is recorded.
class HeadlessAudio : public AudioOutput {
public:
    static constexpr double kDefaultClipLength = 0.25;

    void SetClipLength(const std::string& clip, double seconds) { lengths_[clip] = seconds; }

    int OpenChannel() override;
    void Play(int channel, const std::string& clip, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void Advance(double seconds) override;

    // Every clip started, in order.
    std::vector<std::string> played;

private:
    struct Channel {
        std::string clip;
        float volume = 1;
        double remaining = 0;
    };
    std::vector<Channel> channels_;
    std::map<std::string, double> lengths_;
};

}  // namespace lumora
