#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "backends/sdl/SdlAudio.h"

namespace lumora {

// The sound device in the browser: the desktop's (SdlAudio on SDL's audio
// device, which the browser's Web Audio plays), remembering every clip it
// was asked to play so that the page's test hook can report the sounds.
// The browser lets it sound only after the player's first gesture; the
// page resumes it then.
//
// The music is not in the page's first download: the page fetches the
// tracks after the first frame (or when the first one is asked for) and
// writes them into the file system, and with them the sound effects that
// are not the taps' (an effect played before its file is there is silent).
// A track asked for is "playing" from then on, silently until its file is
// there; it starts at the beginning of a later frame (StartWaiting), never
// in the frame that asked for it, so opening the stream does not add to a
// new screen's first frame.
//
// The browser lets a page sound only after the player's first gesture, so
// the device opens then (OpenOnceAllowed), not at the first frame: making
// the browser's sound output is tens of milliseconds of a phone's start.
// Until it opens nothing plays and nothing is played out, as on a device
// the browser holds suspended.
class WebAudio : public AudioOutput {
public:
    WebAudio(std::filesystem::path generatedFolder, Log& log);

    int OpenChannel() override { return device_.OpenChannel(); }
    void Play(int channel, const std::string& clip, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void Advance(double seconds) override {
        if (open_) device_.Advance(seconds);
    }
    // Opens the device once the page has seen the player's first gesture;
    // true when it opened it now.
    bool OpenOnceAllowed();

    // The tracks the page fetches, by clip name.
    void SetTracks(std::vector<std::string> tracks) { tracks_ = std::move(tracks); }
    // Asks the page for the tracks and the effects it holds back, once.
    void FetchMusic();
    // Starts the track waiting for its file once the file is there; called
    // before each frame's work.
    void StartWaiting();

    // Every clip played, in order.
    const std::vector<std::string>& played() const { return played_; }
    // The track streaming now, or empty (waiting counts as not streaming).
    std::string streaming() const;

    // A hidden tab is silent: the browser's output is suspended, and resumed
    // on showing only if it was sounding then.
    void SetHidden(bool hidden);

private:
    struct Waiting {
        int channel;
        std::string clip;
        float volume;
    };
    std::filesystem::path TrackFile(const std::string& clip) const;
    bool EffectOnItsWay(const std::string& clip) const;

    std::filesystem::path folder_;
    SdlAudio device_;
    std::vector<std::string> played_;
    std::vector<std::string> tracks_;
    std::optional<Waiting> waiting_;
    int musicChannel_ = -1;  // the channel whose track started last
    std::string musicClip_;
    bool fetched_ = false;
    bool open_ = false;
    bool suspended_ = false;
};

}  // namespace lumora
