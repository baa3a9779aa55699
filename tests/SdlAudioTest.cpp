#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "TestWorld.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace lumora {
namespace {

using testing::TempDir;

// A silent mono 16-bit WAV file of `seconds` at 22050 Hz.
void WriteWav(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    const std::uint32_t dataBytes = samples * 2;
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
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

int LinesStartingWith(const Log& log, const std::string& start) {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.starts_with(start);
    return count;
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

}  // namespace
}  // namespace lumora
