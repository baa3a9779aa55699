/*
 * Plays named clips on numbered channels, through the mixer or, without a device, by counting down
 * their lengths. Play stops the channel, has Load fetch the clip from a cache filled on first use,
 * then takes one of three paths: silent countdown, the single music stream, or a mixer channel for
 * an effect. The streaming flags record which channel owns the music stream, and Stop, IsPlaying
 * and SetVolume consult them. Advance must be called regularly when there is no device, or silent
 * clips never end.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/Log.h"

namespace lumora {

namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkSamples = 1024;

// Clamped before scaling, so the mixer never gets a negative volume, which it would take as a
// query. 0.5 becomes 64 of 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The length of a WAV file without a device: the file is read as SDL sees
// it, its samples counted and freed.
double WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &bytes)) return 0;
    SDL_FreeWAV(buffer);
    // Bytes per frame across all channels: 16-bit stereo gives 4, so 176400 bytes at 44100 Hz last
    // one second.
    const double frameBytes = (SDL_AUDIO_BITSIZE(wav.format) / 8.0) * wav.channels;
    return wav.freq > 0 && frameBytes > 0 ? bytes / frameBytes / wav.freq : 0;
}

// Starts at the highest byte and shifts it up: 44 AC 00 00 gives 0xAC44, or 44100. The unsigned
// cast keeps bytes above 127 from being sign-extended over the rest.
std::uint64_t LittleEndian(const char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The length of an Ogg Vorbis file without decoding it: the sample rate
// from its identification header, the sample count from the granule
// position of its last page.
double OggLength(const std::filesystem::path& file) {
    // Read in one piece: a character at a time costs tens of milliseconds
    // for a track on a slow phone's browser.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // A file that can't be opened or measured gives an empty buffer, which the size check below
    // turns into length 0.
    std::vector<char> data(in ? static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)) : 0);
    in.seekg(0);
    if (!in.read(data.data(), static_cast<std::streamsize>(data.size()))) data.clear();
    const char* kVorbisId = "\x01vorbis";
    const auto id = std::search(data.begin(), data.end(), kVorbisId, kVorbisId + 7);
    // The size is tested first so that the comparison has bytes to read. The rate sits 12 bytes
    // into the identification header, after the 7-byte mark, a 4-byte version and the channel
    // count, hence the 16 bytes required.
    if (data.size() < 28 || std::memcmp(data.data(), "OggS", 4) != 0 || data.end() - id < 16) return 0;
    const auto rate = LittleEndian(&*(id + 12), 4);
    // A page header is at least 27 bytes, so starting here keeps the 8-byte position at offset 6
    // inside the data. The search ends at 0 at the latest, where a page is known to start.
    std::size_t last = data.size() - 27;
    while (last > 0 && std::memcmp(&data[last], "OggS", 4) != 0) --last;
    const auto samples = LittleEndian(&data[last + 6], 8);
    return rate > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0;
}

void WakeTheLoop() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

// The mixer converts a chunk to the device's format on loading, so its bytes are measured by the
// device's settings and not the file's.
double ChunkLength(const Mix_Chunk& chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0) return 0;
    const double frameBytes = (SDL_AUDIO_BITSIZE(format) / 8.0) * channels;
    return chunk.alen / frameBytes / frequency;
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path generatedFolder, Log& log) : folder_(std::move(generatedFolder)), log_(&log) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_) {
        log_->Warning("AUDIO", std::string("no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    // Kept apart from the subsystem flag: if only the mixer fails to open, the destructor still
    // has the subsystem to shut down.
    device_ = Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkSamples) == 0;
    if (!device_) {
        log_->Warning("AUDIO", std::string("no sound device (") + Mix_GetError() + "); playing silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Called on the mixer's thread; pushing an event is safe from any thread.
    Mix_HookMusicFinished(WakeTheLoop);
}

SdlAudio::~SdlAudio() {
    if (device_) {
        // The hook goes first, since halting music would call it. Playback is halted before the
        // music and chunks it reads are freed, and both are freed before the mixer closes.
        Mix_HookMusicFinished(nullptr);
        Mix_HaltMusic();
        music_.reset();
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::OpenChannel() {
    channels_.emplace_back();
    const int id = static_cast<int>(channels_.size()) - 1;
    // Channels are never removed, so an id is both an index here and the mixer's channel number.
    if (device_) Mix_AllocateChannels(static_cast<int>(channels_.size()));
    return id;
}

SdlAudio::Channel* SdlAudio::Find(int channel) {
    return channel >= 0 && channel < static_cast<int>(channels_.size()) ? &channels_[static_cast<std::size_t>(channel)]
                                                                         : nullptr;
}

const SdlAudio::Channel* SdlAudio::Find(int channel) const {
    return channel >= 0 && channel < static_cast<int>(channels_.size()) ? &channels_[static_cast<std::size_t>(channel)]
                                                                         : nullptr;
}

std::filesystem::path SdlAudio::FileOf(const std::string& name) const {
    const std::filesystem::path sound = folder_ / "sounds" / (name + ".wav");
    if (std::filesystem::exists(sound)) return sound;
    // Returned without a check, so a name with neither file is reported as an unreadable Ogg file.
    return folder_ / "music" / (name + ".ogg");
}

// Failures are cached too, so a missing clip is logged once and not looked for again. The
// reference stays valid as the map grows.
const SdlAudio::Clip& SdlAudio::Load(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    Clip clip;
    const std::filesystem::path file = FileOf(name);
    if (file.extension() == ".ogg") {
        // Streamed when played; only its length is known beforehand.
        clip.length = OggLength(file);
        clip.found = clip.length > 0;
        if (clip.found) clip.stream = file;
        if (!clip.found) log_->Warning("AUDIO", file.string() + ": not a readable Ogg Vorbis file");
        return clips_.emplace(name, std::move(clip)).first->second;
    }
    if (device_) {
        clip.chunk.reset(Mix_LoadWAV(file.string().c_str()));
        clip.found = clip.chunk != nullptr;
        if (clip.chunk) clip.length = ChunkLength(*clip.chunk);
    } else {
        clip.length = WavLength(file);
        clip.found = clip.length > 0;
    }
    if (!clip.found) log_->Warning("AUDIO", file.string() + ": " + SDL_GetError());
    return clips_.emplace(name, std::move(clip)).first->second;
}

void SdlAudio::Play(int channel, const std::string& clipName, float volume) {
    Channel* ch = Find(channel);
    if (!ch) return;
    ch->volume = volume;
    // Comes before loading, so the channel falls silent even when the new clip can't be found.
    Stop(channel);
    const Clip& clip = Load(clipName);
    if (!clip.found) return;
    if (!device_) {
        ch->silentLeft = clip.length;
    } else if (!clip.stream.empty()) {
        // One music stream: a track started on one channel ends another's.
        for (Channel& other : channels_) other.streaming = false;
        Mix_HaltMusic();
        music_.reset(Mix_LoadMUS(clip.stream.string().c_str()));
        if (!music_) {
            log_->Warning("AUDIO", clip.stream.string() + ": " + Mix_GetError());
            return;
        }
        Mix_VolumeMusic(MixVolume(volume));
        ch->streaming = Mix_PlayMusic(music_.get(), 0) == 0;
    } else {
        Mix_Volume(channel, MixVolume(volume));
        Mix_PlayChannel(channel, clip.chunk.get(), 0);
    }
}

void SdlAudio::Stop(int channel) {
    Channel* ch = Find(channel);
    if (!ch) return;
    ch->silentLeft = 0;
    if (!device_) return;
    Mix_HaltChannel(channel);
    // Only the owner ends the music; stopping an effect's channel leaves a track on another
    // channel running.
    if (ch->streaming) {
        ch->streaming = false;
        Mix_HaltMusic();
        music_.reset();
    }
}

bool SdlAudio::IsPlaying(int channel) const {
    const Channel* ch = Find(channel);
    if (!ch) return false;
    if (!device_) return ch->silentLeft > 0;
    return ch->streaming ? Mix_PlayingMusic() != 0 : Mix_Playing(channel) != 0;
}

void SdlAudio::SetVolume(int channel, float volume) {
    Channel* ch = Find(channel);
    if (!ch) return;
    ch->volume = volume;
    if (!device_) return;
    Mix_Volume(channel, MixVolume(volume));
    if (ch->streaming) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudio::Advance(double seconds) {
    if (device_) return;
    // Held at zero: 0.5 seconds left, advanced by 0.8, gives 0.
    for (Channel& ch : channels_) ch.silentLeft = std::max(ch.silentLeft - seconds, 0.0);
}

}  // namespace lumora
