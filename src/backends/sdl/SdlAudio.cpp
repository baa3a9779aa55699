#include "backends/sdl/SdlAudio.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/MappedFile.h"
#include "backends/sdl/OggLength.h"

namespace lumora {

namespace {

// The effects are made at this rate and the music is encoded at it.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
// About 46 ms: an effect starts within a buffer of the move that made it,
// and the audio thread wakes 22 times a second (each wake costs more than
// the mixing in it).
constexpr int kBufferSamples = 2048;
// After this much of the game's time with nothing playing, the audio thread
// is held still until the next clip (see HoldWhileQuiet).
constexpr double kQuietBeforeHold = 1.0;

void WakeTheLoop() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

// Holds the audio thread off the mixer while the game changes it.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }

private:
    SDL_AudioDeviceID device_;
};

struct WavFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path generatedFolder, Log& log)
    : folder_(std::move(generatedFolder)), log_(&log), mixer_(kBufferSamples) {}

void SdlAudio::OpenDevice() {
    opened_ = true;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) {
        // Mono, as every sound of the game is; SDL converts for a device
        // that cannot take it as it is.
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = kFormat;
        wanted.channels = 1;
        wanted.samples = kBufferSamples;
        wanted.callback = &SdlAudio::Fill;
        wanted.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (!device_) {
        log_->Warning("AUDIO", std::string("no sound device (") + SDL_GetError() + "); playing silently");
        StopTheMixer();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    // Stops the audio thread before the mixer and the effects go; a held
    // thread could not end.
    Release();
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Without a device the clips only count down: the tracks' streams go.
void SdlAudio::StopTheMixer() {
    for (std::size_t channel = 0; channel < silentLeft_.size(); ++channel) mixer_.Stop(static_cast<int>(channel));
}

void SdlAudio::Fill(void* self, Uint8* buffer, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    const std::span out(reinterpret_cast<std::int16_t*>(buffer),
                        static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    // Pushing an event is safe from any thread.
    if (audio->mixer_.Mix(out)) WakeTheLoop();
}

int SdlAudio::OpenChannel() {
    const DeviceLock lock(device_);
    silentLeft_.emplace_back();
    mixer_.AddChannel();
    return static_cast<int>(silentLeft_.size()) - 1;
}

std::filesystem::path SdlAudio::FileOf(const std::string& name) const {
    const std::filesystem::path sound = folder_ / "sounds" / (name + ".wav");
    if (std::filesystem::exists(sound)) return sound;
    return folder_ / "music" / (name + ".ogg");
}

// Converted once to the device's format, whatever the file's.
void SdlAudio::LoadEffect(const std::filesystem::path& file, Clip& clip) const {
    SDL_AudioSpec wav{};
    Uint8* raw = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &raw, &bytes)) return;
    const std::unique_ptr<Uint8, WavFree> owned(raw);
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, kFormat, 1, kRate) < 0) return;
    std::vector<Uint8> converted(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.data(), raw, bytes);
    if (cvt.needed) {
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) return;
        bytes = static_cast<Uint32>(cvt.len_cvt);
    }
    clip.samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), converted.data(), clip.samples.size() * sizeof(std::int16_t));
    clip.length = static_cast<double>(clip.samples.size()) / kRate;
    clip.found = !clip.samples.empty();
}

SdlAudio::Clip& SdlAudio::Load(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    Clip clip;
    const std::filesystem::path file = FileOf(name);
    if (file.extension() == ".ogg") {
        // Streamed when played; only its length is known beforehand, read
        // from its first and its last page.
        std::string error;
        if (const auto mapped = MappedFile::Open(file, VorbisStream::kMaxFileBytes, error, MappedFile::Pages::AsRead))
            clip.length = OggLength::Seconds(mapped->bytes());
        clip.found = clip.length > 0;
        if (clip.found) clip.stream = file;
        if (!clip.found && error.empty()) error = "not a readable Ogg Vorbis file";
        if (!clip.found) log_->Warning("AUDIO", file.string() + ": " + error);
    } else {
        LoadEffect(file, clip);
        if (!clip.found) log_->Warning("AUDIO", file.string() + ": " + SDL_GetError());
    }
    return clips_.emplace(name, std::move(clip)).first->second;
}

void SdlAudio::Play(int channel, const std::string& clipName, float volume) {
    if (channel < 0 || channel >= static_cast<int>(silentLeft_.size())) return;
    Stop(channel);
    Clip& clip = Load(clipName);
    if (!clip.found) return;
    // Counted even before the device opens, in case it never does.
    silentLeft_[static_cast<std::size_t>(channel)] = clip.length;
    if (opened_ && !device_) return;
    if (!clip.stream.empty()) {
        PlayMusic(channel, clip, volume);
    } else {
        const DeviceLock lock(device_);
        mixer_.PlayEffect(channel, clip.samples, volume);
    }
    Release();
}

// The file is opened before the lock is taken, so the audio thread never
// waits for the disk. A track that cannot be streamed is said once and then
// stays silent.
void SdlAudio::PlayMusic(int channel, Clip& clip, float volume) {
    std::string error;
    std::unique_ptr<VorbisStream> stream = VorbisStream::Open(clip.stream, kRate, error);
    if (stream && stream->rate() != kRate) error = "at neither the sound device's rate of 44100 Hz nor half of it";
    if (!error.empty()) {
        log_->Warning("AUDIO", clip.stream.string() + ": " + error);
        clip.found = false;
        silentLeft_[static_cast<std::size_t>(channel)] = 0;
        return;
    }
    {
        const DeviceLock lock(device_);
        mixer_.PlayMusic(channel, std::move(stream), volume);
    }
    Release();
}

void SdlAudio::Stop(int channel) {
    if (channel < 0 || channel >= static_cast<int>(silentLeft_.size())) return;
    silentLeft_[static_cast<std::size_t>(channel)] = 0;
    const DeviceLock lock(device_);
    mixer_.Stop(channel);
}

bool SdlAudio::IsPlaying(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(silentLeft_.size())) return false;
    if (!device_) return silentLeft_[static_cast<std::size_t>(channel)] > 0;
    const DeviceLock lock(device_);
    return mixer_.IsPlaying(channel);
}

void SdlAudio::SetVolume(int channel, float volume) {
    const DeviceLock lock(device_);
    mixer_.SetVolume(channel, volume);
}

void SdlAudio::Advance(double seconds) {
    if (!opened_) OpenDevice();
    if (device_) return HoldWhileQuiet(seconds);
    for (double& left : silentLeft_) left = std::max(left - seconds, 0.0);
}

// SDL's audio thread wakes for every buffer, 22 times a second, even to
// play silence, and pausing the device does not stop it. Held off the
// mixer by the device's lock, it waits without waking: the sound server
// or the card plays silence meanwhile. The next clip lets it go, and it
// mixes at once, no later than it would have. Closing the device instead
// would cost a reopen (and SDL's close waits for the server's buffer to
// drain, over a second on PulseAudio).
void SdlAudio::HoldWhileQuiet(double seconds) {
    if (held_) return;
    bool playing = false;
    {
        const DeviceLock lock(device_);
        playing = mixer_.AnyPlaying();
    }
    quietFor_ = playing ? 0 : quietFor_ + seconds;
    if (quietFor_ < kQuietBeforeHold) return;
    SDL_LockAudioDevice(device_);
    held_ = true;
}

void SdlAudio::Release() {
    if (!held_) return;
    held_ = false;
    quietFor_ = 0;
    SDL_UnlockAudioDevice(device_);
}

}  // namespace lumora
