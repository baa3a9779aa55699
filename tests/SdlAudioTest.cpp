#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Log.h"
#include "backends/sdl/QuietAlsa.h"
#include "backends/sdl/SdlAudio.h"

namespace lumora {
namespace {

using testing::ReadFile;
using testing::TempDir;

// A mono 16-bit WAV file of `samples` at `rate`.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, std::uint32_t rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // plain samples
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// A silent one of `seconds` at 22050 Hz: the device's format is made of it
// on loading.
void WriteWav(const std::filesystem::path& file, double seconds) {
    WriteWav(file, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050)), 22050);
}

int LinesStartingWith(const Log& log, const std::string& start) {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.starts_with(start);
    return count;
}

// ALSA's library is opened (to quiet it) only when SDL may try ALSA: SDL
// takes a comma-separated list, each name for the drivers it begins.
TEST(QuietAlsa, OpensAlsaOnlyWhenSdlMayTryIt) {
    const struct {
        const char* drivers;
        bool mayBeUsed;
    } cases[] = {{nullptr, true},      {"", true},           {"alsa", true},           {"ALSA", true},
                 {"al", true},         {"pulseaudio,alsa", true}, {"dummy", false},    {"pulseaudio", false},
                 {"pulseaudio,dummy", false}, {"alsax", false}, {"dummy,", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(QuietAlsa::MayBeUsed(c.drivers), c.mayBeUsed) << (c.drivers ? c.drivers : "(unset)");
    }
}

TEST(SdlAudio, WithoutASoundDeviceClipsPlaySilentlyForTheirLength) {
    setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
    TempDir folder;
    WriteWav(folder.path / "sounds" / "crush.wav", 0.5);
    // A real track, about 76 s of Ogg Vorbis.
    std::filesystem::create_directories(folder.path / "music");
    std::filesystem::copy_file(std::filesystem::path(LUMORA_GENERATED_DIR) / "music" / "track_1.ogg",
                               folder.path / "music" / "track1.ogg");
    Log log;
    SdlAudio audio(folder.path, log);
    EXPECT_TRUE(log.lines().empty()) << "the device is asked for at the first frame's end";
    audio.Advance(0);
    ASSERT_FALSE(audio.hasDevice());
    EXPECT_EQ(LinesStartingWith(log, "AUDIO: no sound device ("), 1);
    EXPECT_TRUE(log.lines().front().ends_with("); playing silently")) << log.lines().front();

    const int effects = audio.OpenChannel();
    const int music = audio.OpenChannel();
    audio.Play(effects, "crush", 1);
    audio.Play(music, "track1", 0.5f);
    EXPECT_TRUE(audio.IsPlaying(effects));
    audio.Advance(0.4);
    EXPECT_TRUE(audio.IsPlaying(effects));
    audio.Advance(0.2);
    EXPECT_FALSE(audio.IsPlaying(effects)) << "the half-second clip has ended";
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Advance(75.0);
    EXPECT_TRUE(audio.IsPlaying(music)) << "the track's length is read from its last page";
    audio.Advance(0.5);
    EXPECT_FALSE(audio.IsPlaying(music));
    audio.Play(music, "track1", 0.5f);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));

    audio.Play(effects, "missing", 1);
    audio.Play(effects, "missing", 1);
    EXPECT_FALSE(audio.IsPlaying(effects));
    EXPECT_EQ(LinesStartingWith(log, "AUDIO: " + (folder.path / "music" / "missing.ogg").string() + ": "), 1);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, OnADevicePlayingLastsUntilStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir folder;
    WriteWav(folder.path / "sounds" / "click.wav", 5.0);
    Log log;
    SdlAudio audio(folder.path, log);
    audio.Advance(0);  // the first frame's end
    ASSERT_TRUE(audio.hasDevice()) << (log.lines().empty() ? "" : log.lines().front());
    const int channel = audio.OpenChannel();
    EXPECT_FALSE(audio.IsPlaying(channel));
    audio.Play(channel, "click", 0.8f);
    EXPECT_TRUE(audio.IsPlaying(channel)) << "playing from the moment Play is called";
    audio.Stop(channel);
    EXPECT_FALSE(audio.IsPlaying(channel));
    EXPECT_TRUE(log.lines().empty());
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, MusicStreamsBesideTheEffectsAndStopsOnItsOwnChannelOnly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir folder;
    WriteWav(folder.path / "sounds" / "click.wav", 5.0);
    std::filesystem::create_directories(folder.path / "music");
    std::filesystem::copy_file(std::filesystem::path(LUMORA_GENERATED_DIR) / "music" / "track_0.ogg",
                               folder.path / "music" / "theme.ogg");
    Log log;
    SdlAudio audio(folder.path, log);
    audio.Advance(0);  // the first frame's end
    ASSERT_TRUE(audio.hasDevice());
    const int effects = audio.OpenChannel();
    const int music = audio.OpenChannel();
    audio.Play(music, "theme", 0.5f);
    audio.Play(effects, "click", 1);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(effects));
    audio.Stop(effects);
    EXPECT_TRUE(audio.IsPlaying(music)) << "stopping an effect leaves the music";
    audio.Play(music, "theme", 0.5f);
    EXPECT_TRUE(audio.IsPlaying(music)) << "a track played again starts afresh";
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    unsetenv("SDL_AUDIODRIVER");
}

// SDL's disk driver writes what the device is given to a file: the effect,
// played before the device opened, is there whole, at its volume, between
// silences.
TEST(SdlAudio, AnEffectReachesTheDeviceAtItsVolume) {
    TempDir folder;
    const auto output = folder.path / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
    std::vector<std::int16_t> tone(4410);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>((i % 100) * 400 - 20000);
    WriteWav(folder.path / "sounds" / "tone.wav", tone, 44100);
    {
        Log log;
        SdlAudio audio(folder.path, log);
        const int channel = audio.OpenChannel();
        // Played in the first frame, before the device opens at its end.
        audio.Play(channel, "tone", 0.5f);
        EXPECT_TRUE(audio.IsPlaying(channel));
        audio.Advance(0);
        ASSERT_TRUE(audio.hasDevice());
        for (int waited = 0; audio.IsPlaying(channel) && waited < 200; ++waited) SDL_Delay(10);
        EXPECT_FALSE(audio.IsPlaying(channel));
        SDL_Delay(50);  // a silent buffer after it
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");
    const std::string bytes = ReadFile(output);
    std::vector<std::int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    const auto first = std::find_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_GE(heard.end() - first, static_cast<std::ptrdiff_t>(tone.size())) << "the effect was not heard whole";
    for (std::size_t i = 0; i < tone.size(); ++i) ASSERT_EQ(first[static_cast<std::ptrdiff_t>(i)], tone[i] / 2) << i;
    const auto after = first + static_cast<std::ptrdiff_t>(tone.size());
    EXPECT_TRUE(std::all_of(after, heard.end(), [](std::int16_t s) { return s == 0; }));
}

// After a second of the game's time with nothing playing, the device is
// given nothing more (SDL's audio thread is held still, so it stops waking)
// until the next effect, which it is then given whole.
TEST(SdlAudio, AQuietDeviceRestsUntilTheNextEffect) {
    TempDir folder;
    const auto output = folder.path / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
    std::vector<std::int16_t> tone(4410, 1000);
    WriteWav(folder.path / "sounds" / "tone.wav", tone, 44100);
    std::uintmax_t rested = 0;
    {
        Log log;
        SdlAudio audio(folder.path, log);
        const int channel = audio.OpenChannel();
        audio.Advance(0);
        ASSERT_TRUE(audio.hasDevice());
        audio.Advance(0.6);
        EXPECT_FALSE(audio.held());
        audio.Advance(0.6);
        ASSERT_TRUE(audio.held());
        SDL_Delay(100);  // a buffer being written when it was held ends
        rested = std::filesystem::file_size(output);
        SDL_Delay(300);
        EXPECT_EQ(std::filesystem::file_size(output), rested) << "the device was given buffers while at rest";

        audio.Play(channel, "tone", 1.0f);
        EXPECT_FALSE(audio.held());
        for (int waited = 0; audio.IsPlaying(channel) && waited < 200; ++waited) SDL_Delay(10);
        audio.Advance(0.5);
        EXPECT_FALSE(audio.held()) << "held again before a second of quiet";
        SDL_Delay(50);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_AUDIODRIVER");
    const std::string bytes = ReadFile(output);
    std::vector<std::int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    ASSERT_GE(heard.size(), rested / 2 + tone.size());
    EXPECT_EQ(std::count(heard.begin() + static_cast<std::ptrdiff_t>(rested / 2), heard.end(), std::int16_t{1000}),
              static_cast<std::ptrdiff_t>(tone.size()));
}

// A track that is not Ogg Vorbis, or whose headers are damaged past its
// first page: one warning each, however often it is asked for, and silence.
TEST(SdlAudio, AnUnreadableTrackIsSaidOnceAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir folder;
    std::filesystem::create_directories(folder.path / "music");
    std::ofstream(folder.path / "music" / "noise.ogg", std::ios::binary) << std::string(5000, 'x');
    std::string damaged = ReadFile(std::filesystem::path(LUMORA_GENERATED_DIR) / "music" / "track_0.ogg");
    for (std::size_t i = 100; i < 4000; ++i) damaged[i] = static_cast<char>(i * 13);
    std::ofstream(folder.path / "music" / "damaged.ogg", std::ios::binary) << damaged;
    Log log;
    SdlAudio audio(folder.path, log);
    audio.Advance(0);  // the first frame's end
    ASSERT_TRUE(audio.hasDevice());
    const int music = audio.OpenChannel();
    for (const std::string track : {"noise", "damaged"}) {
        SCOPED_TRACE(track);
        for (int i = 0; i < 2; ++i) {
            audio.Play(music, track, 1);
            EXPECT_FALSE(audio.IsPlaying(music));
        }
        EXPECT_EQ(LinesStartingWith(log, "AUDIO: " + (folder.path / "music" / (track + ".ogg")).string() + ": "), 1);
    }
    EXPECT_EQ(log.lines().size(), 2u);
    unsetenv("SDL_AUDIODRIVER");
}

// A track is read as the other data files are: a FIFO, a directory or a
// file larger than any track is refused at once, in one line, without
// waiting on it or reading it whole; a stereo track plays.
TEST(SdlAudio, ATrackThatIsNoTrackFileIsRefusedInOneLine) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir folder;
    const auto music = folder.path / "music";
    std::filesystem::create_directories(music / "folder.ogg");
    ASSERT_EQ(mkfifo((music / "fifo.ogg").c_str(), 0600), 0);
    std::ofstream(music / "huge.ogg", std::ios::binary) << "OggS";
    std::filesystem::resize_file(music / "huge.ogg", std::uintmax_t{3} << 30);  // sparse
    std::filesystem::copy_file(std::filesystem::path(LUMORA_MUSIC_SAMPLES_DIR) / "stereo.ogg", music / "stereo.ogg");
    Log log;
    SdlAudio audio(folder.path, log);
    audio.Advance(0);  // the first frame's end
    ASSERT_TRUE(audio.hasDevice());
    const int channel = audio.OpenChannel();
    struct Case {
        const char* track;
        const char* reason;
    };
    for (const Case& c : {Case{"folder", "it is not a regular file"}, Case{"fifo", "it is not a regular file"},
                          Case{"huge", "it is larger than 16777216 bytes"}}) {
        SCOPED_TRACE(c.track);
        for (int i = 0; i < 2; ++i) {
            audio.Play(channel, c.track, 1);
            EXPECT_FALSE(audio.IsPlaying(channel));
        }
        const std::string line = "AUDIO: " + (music / (std::string(c.track) + ".ogg")).string() + ": " + c.reason;
        EXPECT_EQ(LinesStartingWith(log, line), 1);
    }
    audio.Play(channel, "stereo", 1);
    EXPECT_TRUE(audio.IsPlaying(channel));
    EXPECT_EQ(log.lines().size(), 3u);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace lumora
