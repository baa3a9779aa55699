#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "backends/sdl/AudioMixer.h"
#include "backends/sdl/QuietAlsa.h"

namespace lumora {

class Log;

// The sound device: SDL's audio device, mono 16-bit at 44.1 kHz, filled by
// our own mixer (AudioMixer) on SDL's audio thread. Effects
// (sounds/<clip>.wav) are loaded once and kept in the device's format;
// music (music/<clip>.ogg, encoded at the device's rate) is streamed, one
// track at a time, so a track never sits in memory whole. Nothing loops.
// The device opens at the end of the first frame (its first Advance), after
// the frame is on screen, since a sound server can take tens of
// milliseconds to answer; what was played before then starts when it opens.
// Without a sound device the game plays silently: every clip still "plays"
// for its length, so the game's timing stays the same, and the log says
// once that there is no sound. When a track ends, an SDL_USEREVENT wakes a
// loop that waits for events. After a second with nothing playing the
// audio thread is held still until the next clip plays.
class SdlAudio : public AudioOutput {
public:
    SdlAudio(std::filesystem::path generatedFolder, Log& log);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // True once the device is open.
    bool hasDevice() const { return device_ != 0; }
    // True while nothing plays and the audio thread is held still.
    bool held() const { return held_; }

    int OpenChannel() override;
    void Play(int channel, const std::string& clip, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    // Opens the device at its first call; runs the clips played silently
    // on (the device times its own).
    void Advance(double seconds) override;

private:
    struct Clip {
        std::vector<std::int16_t> samples;  // effects only
        std::filesystem::path stream;  // music only
        double length = 0;  // seconds
        bool found = false;
    };
    void OpenDevice();
    void StopTheMixer();
    void HoldWhileQuiet(double seconds);
    void Release();
    Clip& Load(const std::string& name);
    void LoadEffect(const std::filesystem::path& file, Clip& clip) const;
    void PlayMusic(int channel, Clip& clip, float volume);
    std::filesystem::path FileOf(const std::string& name) const;
    static void Fill(void* self, Uint8* buffer, int bytes);

    QuietAlsa quietAlsa_;  // the log's one line about a missing device is all that is said
    std::filesystem::path folder_;
    Log* log_;
    bool opened_ = false;  // the device was asked for, whether it came or not
    bool subsystem_ = false;
    std::map<std::string, Clip> clips_;
    std::vector<double> silentLeft_;  // how long each channel's clip "plays" while there is no device
    AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    double quietFor_ = 0;  // the game's seconds with nothing playing
    bool held_ = false;    // the main thread holds the device's lock
};

}  // namespace lumora
