/*
 * Checks the generated pictures, sounds and music by reading their bytes directly, without a
 * decoding library. ReadAll loads a file whole, BigEndian takes numbers out of PNG data, and
 * LittleEndian does so for icon, WAV and Ogg data. ReadClip and ReadOgg build on these and hand
 * rates and lengths to the sound, music and manifest tests. The palette test stands apart: it
 * loads game.cfg and compares colours by hue, saturation and value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/GameConfig.h"

// What the game relies on in the generated folder: every file present and
// readable by a standard decoder, sounds of the right shape and length,
// manifests that agree with the clips; and figure colours that tell the
// figures apart at every intensity.
namespace lumora {
namespace {

const std::filesystem::path kGenerated = LUMORA_GENERATED_DIR;
// The soundtrack as rendered, before its encoding to Ogg Vorbis.
const std::filesystem::path kMusicMasters = LUMORA_MUSIC_MASTER_DIR;

// A file that cannot be opened comes back as an empty vector, not as an error, so callers must
// test the size or the leading bytes before they index. Binary mode keeps line-end translation
// from altering the data.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller must make sure that four bytes exist at `at`. Each byte is widened to unsigned before
// its shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int. The bytes 00
// 00 01 00 give 256.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    // Runs from the last byte to the first, so the highest is shifted furthest. The bytes 44 AC 00
    // 00 give 0, 0, 0xAC and then 0xAC44, which is 44100. At most four bytes fit the result.
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
    return value;
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t length) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is applied exactly when the bit shifted out was 1, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(GeneratedPictures, AreIntactRgbaPngsOfTheirSize) {
    struct Case {
        std::string path;
        std::uint32_t size;
    };
    std::vector<Case> cases{{"pictures/cell.png", 256},
                            {"pictures/panel.png", 128},
                            {"pictures/glow_dot.png", 64},
                            {"pictures/heart.png", 128},
                            {"icon.png", 512},
                            {"web-icons/192.png", 192},
                            {"web-icons/512.png", 512},
                            {"web-icons/maskable.png", 512},
                            {"web-icons/apple-touch.png", 180}};
    for (int i = 0; i < 10; ++i) cases.push_back({"pictures/figure_" + std::to_string(i) + ".png", 256});

    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<std::uint8_t> png = ReadAll(kGenerated / c.path);
        // The signature takes 8 bytes, the IHDR chunk 25 and an empty IEND chunk 12, together 45,
        // so a file with any picture data is longer. Stopping here also keeps the fixed offsets
        // below inside the buffer.
        ASSERT_GT(png.size(), 45u);
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        // Width and height follow the signature (8 bytes) and the first chunk's length and type (4
        // each), so they stand at 16 and 20. The pictures are square, hence one expected size for
        // both.
        EXPECT_EQ(BigEndian(png, 16), c.size);
        EXPECT_EQ(BigEndian(png, 20), c.size);
        EXPECT_EQ(png[24], 8) << "bits per channel";
        EXPECT_EQ(png[25], 6) << "colour type RGBA";
        // Decoders reject a picture whose chunk checksums fail; walk them all.
        std::string last;
        // A chunk is a length, a type, the data and a checksum, 12 bytes plus the data. IHDR at 8
        // holds 13 bytes, so the next chunk starts at 8 + 25 = 33.
        for (std::size_t at = 8; at + 12 <= png.size();) {
            const std::uint32_t length = BigEndian(png, at);
            // An assertion and not an expectation, because a wrong length would send the checksum
            // below past the end of the buffer.
            ASSERT_LE(at + 12 + length, png.size());
            // The checksum covers the type and the data but not the length field, so it starts 4
            // bytes into the chunk and runs over length + 4 bytes.
            EXPECT_EQ(Crc32(png.data() + at + 4, length + 4), BigEndian(png, at + 8 + length));
            last.assign(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
            at += 12 + length;
        }
        // A file cut off between two chunks would pass every checksum; only the missing end chunk
        // gives it away.
        EXPECT_EQ(last, "IEND");
    }
}

// The page's favicon: an icon file whose one 32-pixel picture is a PNG,
// named where the file says it is.
TEST(GeneratedPictures, FaviconIsAnIconFileHoldingOnePng) {
    const std::vector<std::uint8_t> ico = ReadAll(kGenerated / "web-icons/favicon.ico");
    // The icon header takes 6 bytes and its one directory entry 16, so the picture starts at 22 at
    // the earliest; 8 more are the PNG signature.
    ASSERT_GT(ico.size(), 22u + 8u);
    EXPECT_EQ(LittleEndian(ico, 0, 2), 0u);
    EXPECT_EQ(LittleEndian(ico, 2, 2), 1u) << "an icon, not a cursor";
    EXPECT_EQ(LittleEndian(ico, 4, 2), 1u) << "one picture";
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    // The directory entry begins at byte 6 and holds the picture's size 8 bytes in and its offset
    // 12 bytes in, hence 14 and 18.
    const std::uint32_t length = LittleEndian(ico, 14, 4);
    const std::uint32_t offset = LittleEndian(ico, 18, 4);
    EXPECT_EQ(offset, 22u);
    EXPECT_EQ(offset + length, ico.size());
    EXPECT_EQ(std::string(ico.begin() + offset + 1, ico.begin() + offset + 4), "PNG");
}

// A rate of 0 means that no rate was read. Seconds divides as double, so such a clip yields
// infinity or NaN instead of an integer division by zero.
struct Clip {
    std::uint32_t rate = 0;
    std::vector<double> samples;  // in -1..1
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Reads a 16-bit mono PCM WAV; a failed expectation names what is wrong.
Clip ReadClip(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> wav = ReadAll(path);
    Clip clip;
    if (wav.size() < 12 || std::string(wav.begin(), wav.begin() + 4) != "RIFF" ||
        std::string(wav.begin() + 8, wav.begin() + 12) != "WAVE") {
        ADD_FAILURE() << path << ": not a RIFF/WAVE file";
        return clip;
    }
    // Chunks may come in any order and unknown ones are stepped over. Each begins with a 4-byte
    // name and a 4-byte length, which is why the fields inside are read from at + 8 onwards.
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::string id(wav.begin() + static_cast<long>(at), wav.begin() + static_cast<long>(at) + 4);
        const std::uint32_t length = LittleEndian(wav, at + 4, 4);
        if (id == "fmt ") {
            EXPECT_EQ(LittleEndian(wav, at + 8, 2), 1u) << path << ": PCM";
            EXPECT_EQ(LittleEndian(wav, at + 10, 2), 1u) << path << ": mono";
            EXPECT_EQ(LittleEndian(wav, at + 22, 2), 16u) << path << ": 16-bit";
            clip.rate = LittleEndian(wav, at + 12, 4);
        } else if (id == "data") {
            EXPECT_LE(at + 8 + length, wav.size()) << path << ": data runs past the file's end";
            // The end is the smaller of the file's and the chunk's, so a truncated file yields
            // fewer samples and no read past the buffer; i + 1 leaves out a lone last byte.
            for (std::size_t i = at + 8; i + 1 < std::min<std::size_t>(wav.size(), at + 8 + length); i += 2) {
                // The cast to 16 bits restores the sign: the bytes 00 80 make 0x8000, which
                // becomes -32768 and then -1.0.
                clip.samples.push_back(static_cast<std::int16_t>(LittleEndian(wav, i, 2)) / 32768.0);
            }
        }
        // Chunks are aligned to even positions, and the padding byte is not counted in the length:
        // a chunk of 5 data bytes advances by 8 + 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    EXPECT_GT(clip.rate, 0u) << path << ": no fmt chunk";
    return clip;
}

// The loudness of a window given in seconds. The window is cut to the samples that exist, and an
// empty one counts as silence, 0, so there is no division by zero. Half a second at 22050 Hz
// covers 11025 samples.
double Rms(const Clip& clip, double from, double seconds) {
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * clip.rate);
    const auto last = std::min(clip.samples.size(), first + static_cast<std::size_t>(seconds * clip.rate));
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += clip.samples[i] * clip.samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

double Peak(const Clip& clip) {
    double peak = 0;
    for (double s : clip.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(GeneratedSounds, HaveTheirRateAndLengthNoClippingAndEndInSilence) {
    struct Case {
        std::string path;
        std::uint32_t rate;
        double shortest, longest;
    };
    std::vector<Case> cases{{"sounds/life_wasted.wav", 44100, 0.8, 1.2}};
    for (int i = 0; i < 3; ++i) cases.push_back({"sounds/click_" + std::to_string(i) + ".wav", 44100, 0.04, 0.09});
    for (int i = 0; i < 4; ++i) cases.push_back({"sounds/crush_" + std::to_string(i) + ".wav", 44100, 0.2, 0.45});
    for (int i = 0; i < 3; ++i) cases.push_back({"music/track_" + std::to_string(i) + ".wav", 22050, 60, 90});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The music is checked on its WAV masters, which lie in a folder of their own; the effects
        // are checked as the game gets them.
        const Clip clip = ReadClip((c.path.starts_with("music/") ? kMusicMasters : kGenerated) / c.path);
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_EQ(clip.rate, c.rate);
        EXPECT_GE(clip.Seconds(), c.shortest);
        EXPECT_LE(clip.Seconds(), c.longest);
        // At most -3 dBFS, but clearly audible.
        EXPECT_LE(Peak(clip), 0.71);
        EXPECT_GE(Peak(clip), 0.3);
        // A last sample far from zero would click when the clip stops.
        EXPECT_LT(std::fabs(clip.samples.back()), 0.01);
    }
}

TEST(GeneratedMusic, EachTrackFadesInAndComesToAnEnd) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Clip track = ReadClip(kMusicMasters / ("music/track_" + std::to_string(i) + ".wav"));
        // Ten seconds around the middle, 25 to 35 s in a track of 60, serve as the measure for
        // both ends.
        const double body = Rms(track, track.Seconds() / 2 - 5, 10);
        // The limits below are fractions of this loudness, so they would mean nothing for a silent
        // track.
        ASSERT_GT(body, 0.02) << "the middle of the track is nearly silent";
        EXPECT_LT(Rms(track, 0, 0.5), 0.15 * body);
        EXPECT_LT(Rms(track, track.Seconds() - 1, 1), 0.05 * body);
        // Streamed from Ogg Vorbis, a track is a fraction of its master.
        EXPECT_LT(std::filesystem::file_size(kGenerated / ("music/track_" + std::to_string(i) + ".ogg")), 1u << 20);
    }
}

// The Ogg file's sample rate (its identification header) and length (the
// granule position of its last page).
struct OggInfo {
    // Both values stay 0 when the file cannot be read as Ogg Vorbis, so the comparisons with the
    // expected rate and length fail.
    std::uint32_t rate = 0;
    double seconds = 0;
};

OggInfo ReadOgg(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> b = ReadAll(path);
    const std::string text(b.begin(), b.end());
    const std::size_t id = text.find("\x01vorbis");
    const std::size_t last = text.rfind("OggS");
    // The last condition makes room for the granule position, which fills bytes 6 to 13 of a page.
    if (!text.starts_with("OggS") || id == std::string::npos || last == std::string::npos || last + 14 > b.size()) {
        return {};
    }
    // The rate follows the packet type (1 byte), "vorbis" (6), the version (4) and the channel
    // count (1), which add up to 12.
    const std::uint32_t rate = LittleEndian(b, id + 12, 4);
    // The position is a 64-bit count of samples, put together from two halves because LittleEndian
    // returns 32 bits.
    const std::uint64_t samples =
        LittleEndian(b, last + 6, 4) | static_cast<std::uint64_t>(LittleEndian(b, last + 10, 4)) << 32;
    return {rate, rate ? static_cast<double>(samples) / rate : 0};
}

// At half the sound device's rate, which the game doubles as it streams
// them (HalfBandUpsampler).
TEST(GeneratedMusic, IsOggVorbisAtHalfTheDevicesRateAndOfItsMastersLength) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = "track_" + std::to_string(i);
        SCOPED_TRACE(name);
        const OggInfo ogg = ReadOgg(kGenerated / "music" / (name + ".ogg"));
        const Clip master = ReadClip(kMusicMasters / "music" / (name + ".wav"));
        EXPECT_EQ(ogg.rate, 22050u);
        // A thousandth of a second is about 22 samples at this rate, so even a small cut or
        // padding left by the encoding would show.
        EXPECT_NEAR(ogg.seconds, master.Seconds(), 0.001);
    }
}

TEST(ClipManifests, ListEveryClipOnceWithItsLength) {
    for (const std::string folder : {"sounds", "music"}) {
        SCOPED_TRACE(folder);
        std::map<std::string, double> listed;
        std::ifstream manifest(kGenerated / folder / "manifest.txt");
        ASSERT_TRUE(manifest) << "no manifest.txt";
        std::string name;
        double seconds = 0;
        while (manifest >> name >> seconds)
            EXPECT_TRUE(listed.emplace(name, seconds).second) << name << " listed twice";
        // The loop also stops at a length that is not a number, and then the end of the file has
        // not been reached.
        EXPECT_TRUE(manifest.eof()) << "a line is not NAME SECONDS";

        std::set<std::string> clips;
        for (const auto& entry : std::filesystem::directory_iterator(kGenerated / folder)) {
            const auto extension = entry.path().extension();
            if (extension == ".wav" || extension == ".ogg") clips.insert(entry.path().stem().string());
        }
        std::set<std::string> names;
        for (const auto& [clip, length] : listed) names.insert(clip);
        // Comparing whole sets catches both a clip missing from the manifest and an entry without
        // a clip.
        EXPECT_EQ(names, clips);
        for (const auto& [clip, length] : listed) {
            const auto file = kGenerated / folder / clip;
            // The format is found by looking for the file. A listed name with neither file is
            // passed over here, as the comparison of the sets has already failed for it.
            if (std::filesystem::exists(file.string() + ".wav")) {
                EXPECT_NEAR(length, ReadClip(file.string() + ".wav").Seconds(), 0.001) << clip;
            } else if (clips.count(clip)) {
                EXPECT_NEAR(length, ReadOgg(file.string() + ".ogg").seconds, 0.001) << clip;
            }
        }
    }
}

struct Hsv {
    double hue, saturation, value;
};

// Hue in degrees, the rest in 0 to 1. The + 6 keeps the red sector from going negative: (1, 0,
// 0.5) gives -0.5 + 6 = 5.5, so 330 degrees. A grey has no chroma and gets hue 0, and black gets
// saturation 0 instead of a division by zero.
Hsv HsvOf(const Rgba& c) {
    const double r = c.r, g = c.g, b = c.b;
    const double high = std::max({r, g, b}), chroma = high - std::min({r, g, b});
    double hue = 0;
    if (chroma > 0)
        hue = high == r ? std::fmod((g - b) / chroma + 6, 6) : high == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    return {hue * 60, high > 0 ? chroma / high : 0, high};
}

// Hues lie on a circle, so the shorter way round counts: 350 and 10 differ by 340 one way and by
// 20 the other, and the result is 20.
double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// The colours the game draws its figures in, as it reads them.
TEST(FigurePalette, KeepsEachHueAcrossItsIntensitiesAndTheHuesApart) {
    std::vector<std::string> errors;
    const auto game = GameConfig::Load(std::filesystem::path(LUMORA_DATA_DIR) / "game.cfg", errors);
    ASSERT_TRUE(game) << errors.front();
    ASSERT_GE(game->colorsSaturated.size(), 10u);
    std::vector<double> hues;
    for (std::size_t k = 0; k < game->colorsSaturated.size(); ++k) {
        SCOPED_TRACE("colour " + std::to_string(k));
        // The three lists are read by one index, so a colour must stand at the same place in each
        // of them.
        const Hsv saturated = HsvOf(game->colorsSaturated[k]), medium = HsvOf(game->colorsMedium[k]),
                  dim = HsvOf(game->colorsDim[k]);
        EXPECT_LT(HueDistance(saturated.hue, medium.hue), 4.0);
        EXPECT_LT(HueDistance(saturated.hue, dim.hue), 4.0);
        EXPECT_GT(saturated.saturation, medium.saturation);
        EXPECT_GT(medium.saturation, dim.saturation);
        EXPECT_GT(saturated.value, medium.value);
        EXPECT_GT(medium.value, dim.value);
        hues.push_back(saturated.hue);
    }
    // Compares each pair of saturated hues once. The paler variants need no pass of their own,
    // since they were held within 4 degrees of these.
    for (std::size_t a = 0; a < hues.size(); ++a) {
        for (std::size_t b = a + 1; b < hues.size(); ++b)
            EXPECT_GE(HueDistance(hues[a], hues[b]), 18.0) << "colours " << a << " and " << b;
    }
}

}  // namespace
}  // namespace lumora
