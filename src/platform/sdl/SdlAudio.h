#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/sdl/SdlHandle.h"

namespace lumora {

class Log;

// The sound device on SDL2_mixer: one mixer channel for each channel the
// game opens. Effects (sounds/<clip>.wav) are decoded once and kept; music
// (music/<clip>.ogg) is streamed through the mixer's one music stream, so a
// track never sits in memory whole. Nothing loops. Without a sound device
// the game plays silently: every clip still "plays" for its length, so the
// game's timing stays the same, and the log says once that there is no
// sound. When a track ends, an SDL_USEREVENT wakes a loop that waits for
// events.
class SdlAudio : public AudioOutput {
public:
    SdlAudio(std::filesystem::path generatedFolder, Log& log);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool hasDevice() const { return device_; }

    int OpenChannel() override;
    void Play(int channel, const std::string& clip, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    // Runs the clips played silently on; the device times its own.
    void Advance(double seconds) override;

private:
    struct Clip {
        SdlHandle<Mix_Chunk> chunk;  // effects only
        std::filesystem::path stream;  // music only
        double length = 0;  // seconds
        bool found = false;
    };
    struct Channel {
        float volume = 1;
        double silentLeft = 0;
        bool streaming = false;  // its clip is the music stream
    };
    const Clip& Load(const std::string& name);
    std::filesystem::path FileOf(const std::string& name) const;
    Channel* Find(int channel);
    const Channel* Find(int channel) const;

    std::filesystem::path folder_;
    Log* log_;
    bool subsystem_ = false;
    bool device_ = false;
    std::map<std::string, Clip> clips_;
    std::vector<Channel> channels_;
    SdlHandle<Mix_Music> music_;  // the track streaming now
};

}  // namespace lumora
