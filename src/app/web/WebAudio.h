#pragma once

#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/sdl/SdlAudio.h"

namespace lumora {

// The sound device in the browser: SDL2_mixer's, remembering every clip it
// was asked to play so that the page's test hook can report the sounds.
// The browser lets it sound only after the player's first gesture; the
// page resumes it then.
class WebAudio : public AudioOutput {
public:
    WebAudio(std::filesystem::path generatedFolder, Log& log) : device_(std::move(generatedFolder), log) {}

    int OpenChannel() override { return device_.OpenChannel(); }
    void Play(int channel, const std::string& clip, float volume) override {
        played_.push_back(clip);
        device_.Play(channel, clip, volume);
    }
    void Stop(int channel) override { device_.Stop(channel); }
    bool IsPlaying(int channel) const override { return device_.IsPlaying(channel); }
    void SetVolume(int channel, float volume) override { device_.SetVolume(channel, volume); }
    void Advance(double seconds) override { device_.Advance(seconds); }

    // Every clip played, in order.
    const std::vector<std::string>& played() const { return played_; }

private:
    SdlAudio device_;
    std::vector<std::string> played_;
};

}  // namespace lumora
