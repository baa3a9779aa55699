/*
 * Channels are indexes into a vector, and a clip is only a countdown: Play sets the seconds
 * remaining, Advance takes time off, and IsPlaying asks whether any is left. An id that
 * OpenChannel never returned makes at() throw.
 */
#include "backends/headless/HeadlessAudio.h"

namespace lumora {

int HeadlessAudio::OpenChannel() {
    channels_.emplace_back();
    return static_cast<int>(channels_.size() - 1);
}

void HeadlessAudio::Play(int id, const std::string& clip, float volume) {
    Channel& c = channels_.at(static_cast<std::size_t>(id));
    auto length = lengths_.find(clip);
    c.clip = clip;
    c.volume = volume;
    c.remaining = length == lengths_.end() ? kDefaultClipLength : length->second;
    played.push_back(clip);
}

void HeadlessAudio::Stop(int id) { channels_.at(static_cast<std::size_t>(id)).remaining = 0; }

bool HeadlessAudio::IsPlaying(int id) const { return channels_.at(static_cast<std::size_t>(id)).remaining > 0; }

void HeadlessAudio::SetVolume(int id, float volume) { channels_.at(static_cast<std::size_t>(id)).volume = volume; }

void HeadlessAudio::Advance(double seconds) {
    // Held at 0: a clip of 0.25 s advanced by 1 s ends at 0, not at -0.75.
    for (Channel& c : channels_) c.remaining = c.remaining > seconds ? c.remaining - seconds : 0;
}

}  // namespace lumora
