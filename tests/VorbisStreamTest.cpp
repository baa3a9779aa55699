// The music's decoder and its length reader on small real files of one, two,
// three and six channels and on headers made to mislead them. The sanitizer run
// checks that no read or write goes astray.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "backends/sdl/AudioMixer.h"
#include "backends/sdl/OggLength.h"
#include "backends/sdl/VorbisHeaderCheck.h"

namespace lumora {
namespace {

using testing::ReadFile;
using testing::TempDir;

// A 440 Hz tone at 10000 made by oggenc at its lowest quality: mono.ogg
// (0.5 s, 22.05 kHz), stereo.ogg (1.5 s, 22.05 kHz, longer than a decoded
// block, the tone on the left, silence on the right), three.ogg and six.ogg
// (0.25 s, 44.1 kHz, the tone on every channel).
const std::filesystem::path kSamples = LUMORA_MUSIC_SAMPLES_DIR;

struct Heard {
    std::size_t samples = 0;
    int peak = 0;
};

Heard PlayToTheEnd(std::unique_ptr<VorbisStream> stream) {
    AudioMixer mixer(1024);
    mixer.AddChannel();
    mixer.PlayMusic(0, std::move(stream), 1);
    Heard heard;
    std::vector<std::int16_t> out(1024);
    for (int pass = 0; pass < 1000 && mixer.IsPlaying(0); ++pass) {
        mixer.Mix(out);
        heard.samples += out.size();
        for (const std::int16_t s : out) heard.peak = std::max(heard.peak, std::abs(int{s}));
    }
    return heard;
}

struct Track {
    const char* file;
    int rate;  // what the stream gives a 44.1 kHz device
    double seconds;
    int peak;  // the channels' average
};

TEST(VorbisStream, EveryChannelCountPlaysMixedToOneOrIsRefused) {
    std::string refusal;
    EXPECT_EQ(VorbisStream::Open(kSamples / "six.ogg", 44100, refusal), nullptr) << "5.1 decodes into noise";
    EXPECT_EQ(refusal, "it has 6 channels, and only up to 5 play right");
    for (const Track& t : {Track{"mono.ogg", 44100, 0.5, 10000}, Track{"stereo.ogg", 44100, 1.5, 5000},
                           Track{"three.ogg", 44100, 0.25, 10000}}) {
        SCOPED_TRACE(t.file);
        std::string error;
        auto stream = VorbisStream::Open(kSamples / t.file, 44100, error);
        ASSERT_NE(stream, nullptr) << error;
        EXPECT_EQ(stream->rate(), t.rate);
        const Heard heard = PlayToTheEnd(std::move(stream));
        EXPECT_NEAR(static_cast<double>(heard.samples) / t.rate, t.seconds, 1024.0 / t.rate) << "its length, to a pass";
        // The lossy encoding takes or adds a little.
        EXPECT_NEAR(heard.peak, t.peak, t.peak / 5) << "the channels are averaged";
    }
}

std::vector<std::int16_t> ReadWhole(const std::filesystem::path& file, std::size_t readSize) {
    std::string error;
    auto stream = VorbisStream::Open(file, 44100, error);
    EXPECT_NE(stream, nullptr) << error;
    std::vector<std::int16_t> whole;
    std::vector<std::int16_t> out(readSize);
    for (std::size_t got = readSize; stream && got == readSize;) {
        got = stream->Read(out);
        whole.insert(whole.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(got));
    }
    return whole;
}

// A device may ask for any count, odd ones too (the rate is doubled a pair
// of samples at a time), and the stream decodes in blocks of its own
// (stereo.ogg is longer than one): the samples are the same however read.
TEST(VorbisStream, ReadsOfAnySizeGiveTheSameSamples) {
    for (const char* file : {"mono.ogg", "stereo.ogg", "three.ogg"}) {
        SCOPED_TRACE(file);
        const std::vector<std::int16_t> whole = ReadWhole(kSamples / file, 2048);
        ASSERT_GT(whole.size(), 10000U);
        for (const std::size_t size : {1, 7, 1000, 2047, 40000})
            EXPECT_EQ(ReadWhole(kSamples / file, size), whole) << "read " << size << " at a time";
    }
}

std::string WithLittleEndian(std::string bytes, std::size_t at, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i, value >>= 8)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xff);
    return bytes;
}

// A file's headers may say anything: each lie is refused at open with its
// reason, before the decoder makes anything of it.
TEST(VorbisStream, MisleadingHeadersAreRefusedAtOpen) {
    const std::string stereo = ReadFile(kSamples / "stereo.ogg");  // one comment, TITLE=stereo
    const std::size_t comments = stereo.find("\x03vorbis");
    const std::size_t setup = stereo.find("\x05vorbis");
    ASSERT_NE(setup, std::string::npos);
    const std::size_t vendorLength = comments + 7;
    const std::size_t count = vendorLength + 4 + static_cast<unsigned char>(stereo[vendorLength]);
    const std::size_t firstComment = count + 4;
    const std::size_t firstCodebook = setup + 8;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"vendor length 0x7ffffff0", WithLittleEndian(stereo, vendorLength, 0x7ffffff0, 4),
         "its vendor text runs past"},
        {"vendor length 0xffffffff", WithLittleEndian(stereo, vendorLength, 0xffffffff, 4),
         "its vendor text runs past"},
        {"comment count 0x10000000", WithLittleEndian(stereo, count, 0x10000000, 4), "it counts more comments"},
        {"comment count 0x80000000", WithLittleEndian(stereo, count, 0x80000000, 4), "it counts more comments"},
        {"first comment length 0xffffffff", WithLittleEndian(stereo, firstComment, 0xffffffff, 4),
         "a comment runs past"},
        {"first comment length 1000", WithLittleEndian(stereo, firstComment, 1000, 4), "a comment runs past"},
        // 65535 dimensions of 2^24 entries: its tables' sizes overflow an int.
        {"codebook of 2^40 values",
         WithLittleEndian(WithLittleEndian(stereo, firstCodebook + 3, 0xffff, 2), firstCodebook + 5, 0xffffff, 3),
         "too large"},
        {"codebook damaged", WithLittleEndian(stereo, firstCodebook, 0, 3), "damaged"},
        {"cut in the comments", stereo.substr(0, firstComment), "its comment header is cut short"},
        {"cut in the setup", stereo.substr(0, setup + 100), "its setup header is cut short"},
        {"not Ogg", std::string(5000, 'x'), "not an Ogg Vorbis file"},
        {"empty", "", "not an Ogg Vorbis file"},
    };
    TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(VorbisHeaderCheck::Problem(c.bytes).find(c.reason), std::string::npos)
            << VorbisHeaderCheck::Problem(c.bytes);
        const auto file = folder.path / "crafted.ogg";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        std::string error;
        EXPECT_EQ(VorbisStream::Open(file, 44100, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    for (const char* real : {"mono.ogg", "stereo.ogg", "three.ogg", "six.ogg"})
        EXPECT_EQ(VorbisHeaderCheck::Problem(ReadFile(kSamples / real)), "") << real;
    EXPECT_EQ(
        VorbisHeaderCheck::Problem(ReadFile(std::filesystem::path(LUMORA_GENERATED_DIR) / "music" / "track_0.ogg")),
        "");
}

// The seeds of the music's fuzzer, with the inputs it found faults on (a
// codebook whose lookup overflowed stb_vorbis's arithmetic, one with codes
// of 31 bits that overflowed its masks, samples too wild for its conversion
// to 16 bits): each opens or is refused, and plays to its end without fault.
TEST(VorbisStream, TheFuzzersSeedsPlayOrAreRefused) {
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        auto stream = VorbisStream::Open(entry.path(), 44100, error);
        EXPECT_EQ(stream == nullptr, !error.empty()) << error;
        if (!stream) continue;
        ++opened;
        PlayToTheEnd(std::move(stream));
    }
    EXPECT_GE(opened, 3) << "mono, stereo, three";
}

TEST(OggLength, ReadsTheLastPagesSampleCountAtTheFilesRate) {
    const std::string mono = ReadFile(kSamples / "mono.ogg");
    const std::size_t id = mono.find("\x01vorbis");
    struct Case {
        const char* name;
        std::string bytes;
        double seconds;
    };
    const std::vector<Case> cases{
        {"mono", mono, 0.5},
        {"six channels", ReadFile(kSamples / "six.ogg"), 0.25},
        {"empty", "", 0},
        {"a page header alone", mono.substr(0, 27), 0},
        {"cut inside the identification", mono.substr(0, id + 15), 0},
        {"rate 0", WithLittleEndian(mono, id + 12, 0, 4), 0},
        {"not Ogg", "xggS" + mono.substr(4), 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(OggLength::Seconds(c.bytes), c.seconds, 0.001) << c.name;
}

}  // namespace
}  // namespace lumora
