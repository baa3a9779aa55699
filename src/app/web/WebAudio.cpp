#include "app/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

namespace lumora {

namespace {

// The page fetches each track into GENERATED/music/NAME.ogg (NAMES is the
// list separated by newlines), and the sound effects it holds back into
// GENERATED/sounds.
EM_JS(void, FetchLaterOnPage, (const char* generated, const char* names), {
    Module.lumoraFetchLater(UTF8ToString(generated), UTF8ToString(names).split("\n").filter(Boolean));
});

// Whether the browser's output was sounding and is now suspended.
EM_JS(bool, SuspendOutput, (), {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context || context.state !== "running") return false;
    context.suspend();
    return true;
});

EM_JS(void, ResumeOutput, (), {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context) context.resume();
});

// Whether the player has tapped, clicked or pressed a key on the page.
EM_JS(bool, GesturedOnPage, (), { return Module.lumoraGestured(); });

// How many of the effects the page holds back are still on their way.
EM_JS(int, SoundsPendingOnPage, (), { return Module.lumoraSoundsPending(); });

}  // namespace

void WebAudio::SetHidden(bool hidden) {
    if (hidden && !suspended_) {
        suspended_ = SuspendOutput();
    } else if (!hidden && suspended_) {
        suspended_ = false;
        ResumeOutput();
    }
}

WebAudio::WebAudio(std::filesystem::path generatedFolder, Log& log)
    : folder_(generatedFolder), device_(std::move(generatedFolder), log) {}

bool WebAudio::OpenOnceAllowed() {
    if (open_ || !GesturedOnPage()) return false;
    open_ = true;
    // The device's first step opens it.
    device_.Advance(0);
    return true;
}

std::filesystem::path WebAudio::TrackFile(const std::string& clip) const {
    return folder_ / "music" / (clip + ".ogg");
}

void WebAudio::FetchMusic() {
    if (fetched_ || tracks_.empty()) return;
    fetched_ = true;
    std::string names;
    for (const std::string& track : tracks_) names += track + "\n";
    FetchLaterOnPage(folder_.string().c_str(), names.c_str());
}

bool WebAudio::EffectOnItsWay(const std::string& clip) const {
    return !std::filesystem::exists(folder_ / "sounds" / (clip + ".wav")) && SoundsPendingOnPage() > 0;
}

void WebAudio::Play(int channel, const std::string& clip, float volume) {
    played_.push_back(clip);
    const bool track = std::find(tracks_.begin(), tracks_.end(), clip) != tracks_.end();
    if (!track) {
        // An effect played before its file has come is silent, that once.
        if (EffectOnItsWay(clip)) {
            FetchMusic();
            return;
        }
        device_.Play(channel, clip, volume);
        return;
    }
    // One music stream: a track asked for on one channel ends another's.
    if (waiting_) device_.Stop(waiting_->channel);
    if (musicChannel_ >= 0) device_.Stop(musicChannel_);
    device_.Stop(channel);
    waiting_ = Waiting{channel, clip, volume};
    FetchMusic();
}

void WebAudio::StartWaiting() {
    if (!waiting_ || !std::filesystem::exists(TrackFile(waiting_->clip))) return;
    const Waiting w = *waiting_;
    waiting_.reset();
    musicChannel_ = w.channel;
    musicClip_ = w.clip;
    device_.Play(w.channel, w.clip, w.volume);
}

void WebAudio::Stop(int channel) {
    if (waiting_ && waiting_->channel == channel) waiting_.reset();
    device_.Stop(channel);
}

bool WebAudio::IsPlaying(int channel) const {
    if (waiting_ && waiting_->channel == channel) return true;
    return device_.IsPlaying(channel);
}

void WebAudio::SetVolume(int channel, float volume) {
    if (waiting_ && waiting_->channel == channel) waiting_->volume = volume;
    device_.SetVolume(channel, volume);
}

std::string WebAudio::streaming() const {
    return musicChannel_ >= 0 && device_.IsPlaying(musicChannel_) ? musicClip_ : std::string();
}

}  // namespace lumora
