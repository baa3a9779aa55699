// The mixer that fills the sound device's buffers, fed by hand: what it
// writes is what the speaker gets.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "backends/sdl/AudioMixer.h"

namespace lumora {
namespace {

using testing::ReadFile;
using testing::TempDir;
using Samples = std::vector<std::int16_t>;

const std::filesystem::path kTrack = std::filesystem::path(LUMORA_GENERATED_DIR) / "music" / "track_0.ogg";

std::unique_ptr<VorbisStream> Opened(const std::filesystem::path& file) {
    std::string error;
    return VorbisStream::Open(file, 44100, error);
}

Samples Mixed(AudioMixer& mixer, std::size_t count, bool* musicEnded = nullptr) {
    Samples out(count, 12345);  // what the device's buffer held before
    const bool ended = mixer.Mix(out);
    if (musicEnded) *musicEnded = ended;
    return out;
}

TEST(AudioMixer, NothingPlayingIsSilence) {
    AudioMixer mixer(64);
    mixer.AddChannel();
    EXPECT_EQ(Mixed(mixer, 100), Samples(100, 0)) << "a buffer longer than one pass is cleared whole";
    const Samples click{1000, -1000, 1000};
    mixer.PlayEffect(0, click, 1);
    mixer.Stop(0);
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_EQ(Mixed(mixer, 8), Samples(8, 0)) << "a stopped channel is silent";
}

TEST(AudioMixer, EffectsOverlapAddAndClipAtTheSampleLimits) {
    AudioMixer mixer(4);
    mixer.AddChannel();
    mixer.AddChannel();
    const Samples loud{30000, -30000, 100, -7, 5, 6};
    const Samples short_{10000, -10000, 100};
    mixer.PlayEffect(0, loud, 1);
    mixer.PlayEffect(1, short_, 1);
    // Two passes of four: the short effect ends within the first, the loud
    // one within the second, and the rest of the buffer is silent.
    EXPECT_EQ(Mixed(mixer, 8), (Samples{32767, -32768, 200, -7, 5, 6, 0, 0}));
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(AudioMixer, VolumeScalesAnEffectAndAChangeAppliesToTheRestOfIt) {
    AudioMixer mixer(4);
    mixer.AddChannel();
    const Samples tone{8000, -8000, 8000, -8000, 8000, -8000};
    mixer.PlayEffect(0, tone, 0.5f);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{4000, -4000}));
    mixer.SetVolume(0, 0.25f);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{2000, -2000}));
    EXPECT_TRUE(mixer.IsPlaying(0));
    mixer.PlayEffect(0, tone, 1);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{8000, -8000})) << "played again, from its beginning";
}

TEST(AudioMixer, AVoiceAloneSoundsAsItDoesMixedWithOthers) {
    // Alone, a voice skips the sum and is scaled in place: odd and negative
    // samples at an uneven volume must round as the mixed path rounds them.
    const Samples tone{-32768, -7, 7, -1, 32767, 12345, -12345, 3};
    const Samples silence(tone.size(), 0);
    AudioMixer alone(16);
    alone.AddChannel();
    alone.PlayEffect(0, tone, 0.37f);
    AudioMixer mixed(16);
    mixed.AddChannel();
    mixed.AddChannel();
    mixed.PlayEffect(0, tone, 0.37f);
    mixed.PlayEffect(1, silence, 1);
    EXPECT_EQ(Mixed(alone, tone.size()), Mixed(mixed, tone.size()));
}

TEST(AudioMixer, ATrackPlaysToItsEndAndSaysSoOnce) {
    AudioMixer mixer(1024);
    mixer.AddChannel();
    mixer.AddChannel();
    mixer.PlayMusic(1, Opened(kTrack), 1);
    const Samples click(300, 1000);
    mixer.PlayEffect(0, click, 1);
    int ends = 0;
    std::size_t heard = 0;
    std::int64_t peak = 0;
    for (int pass = 0; pass < 4000 && mixer.IsPlaying(1); ++pass) {
        bool ended = false;
        for (const std::int16_t s : Mixed(mixer, 1024, &ended)) peak = std::max<std::int64_t>(peak, std::abs(s));
        ends += ended;
        heard += 1024;
    }
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_EQ(ends, 1);
    EXPECT_GT(peak, 3000) << "the track is heard";
    EXPECT_NEAR(static_cast<double>(heard) / 44100, 75.974, 0.03) << "the track's length, to a pass";
    bool ended = true;
    EXPECT_EQ(Mixed(mixer, 1024, &ended), Samples(1024, 0));
    EXPECT_FALSE(ended) << "the end is said once";
}

TEST(AudioMixer, OneTrackAtATimeAndStoppingFreesIt) {
    AudioMixer mixer(256);
    mixer.AddChannel();
    mixer.AddChannel();
    mixer.PlayMusic(0, Opened(kTrack), 1);
    mixer.PlayMusic(1, Opened(kTrack), 1);
    EXPECT_FALSE(mixer.IsPlaying(0)) << "the second track ended the first";
    EXPECT_TRUE(mixer.IsPlaying(1));
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsPlaying(1));
    bool ended = true;
    EXPECT_EQ(Mixed(mixer, 256, &ended), Samples(256, 0));
    EXPECT_FALSE(ended) << "a stopped track has not ended by itself";
}

// A download cut short or bytes gone wrong on the disk: the track plays what
// can be read and ends, and no read goes astray (the sanitizer run checks).
TEST(AudioMixer, ADamagedTrackEndsEarlyWithoutFault) {
    const std::string whole = ReadFile(kTrack);
    TempDir folder;
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string scrambled = whole;
    for (std::size_t i = whole.size() / 3; i < whole.size() / 3 + 5000; ++i) scrambled[i] = static_cast<char>(i * 7);
    const std::vector<Case> cases{{"cut", whole.substr(0, whole.size() / 4)}, {"scrambled", scrambled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder.path / (std::string(c.name) + ".ogg");
        std::ofstream(file, std::ios::binary) << c.bytes;
        AudioMixer mixer(1024);
        mixer.AddChannel();
        auto stream = Opened(file);
        ASSERT_NE(stream, nullptr) << "its headers are whole";
        mixer.PlayMusic(0, std::move(stream), 1);
        int passes = 0;
        while (mixer.IsPlaying(0) && passes < 4000) {
            Mixed(mixer, 1024);
            ++passes;
        }
        EXPECT_FALSE(mixer.IsPlaying(0));
    }
    EXPECT_EQ(Opened(folder.path / "missing.ogg"), nullptr);
}

}  // namespace
}  // namespace lumora
