// The pictures the build packs are the pictures the game used to decode
// and pad at start-up, pixel for pixel; a damaged sheet is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/media/PictureSheet.h"
#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlPictures.h"

namespace lumora {
namespace {

// Holds the packed picture sheet to its sources: the built file is compared with the PNGs beside
// it and with three shapes computed from formulas, small sheets packed in memory are checked for
// layout and pixel addresses, and altered bytes must be refused with a reason. ExpectPadded does
// the comparing for several tests. It takes the expected picture as a function of x and y, so a
// decoded surface, a formula and a plain array all go through one loop. Tests that use BuiltSheet
// need the generated pictures directory to be filled before they run.
const std::filesystem::path kPictures = std::filesystem::path(LUMORA_GENERATED_DIR) / "pictures";

PictureSheet BuiltSheet() {
    std::string error;
    std::optional<PictureSheet> sheet = PictureSheet::Read(kPictures / SdlPictures::kSheetFile, error);
    // An EXPECT, since an ASSERT returns without a value and so cannot stand in a function that
    // returns a sheet. After a failure the caller goes on with an empty sheet.
    EXPECT_TRUE(sheet) << error;
    return sheet ? std::move(*sheet) : PictureSheet{};
}

// Every pixel of the picture's place and its padding equals `expected` at
// the nearest pixel of the picture; the first that differs is reported.
template <typename Pixel>
void ExpectPadded(const PictureSheet& sheet, const std::string& name, int width, int height, Pixel expected) {
    const PictureSheet::Place* place = sheet.Find(name);
    // A failed ASSERT leaves this helper only; the calling test carries on, so a loop over
    // pictures still gets to the next one.
    ASSERT_TRUE(place) << name;
    ASSERT_EQ(place->width, width) << name;
    ASSERT_EQ(place->height, height) << name;
    constexpr int pad = PictureSheet::kPadding;
    for (int y = -pad; y < height + pad; ++y) {
        for (int x = -pad; x < width + pad; ++x) {
            // Clamping turns a padding position into the nearest edge pixel. With a padding of 2
            // and a width of 3, x runs from -2 to 4 and asks for columns 0, 0, 0, 1, 2, 2, 2;
            // corners repeat the corner pixel.
            const std::uint32_t want = expected(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
            const std::uint32_t got = sheet.At(place->x + x, place->y + y);
            if (got != want) {
                ADD_FAILURE() << name << " at (" << x << ", " << y << "): " << std::hex << got << " instead of " << want;
                return;
            }
        }
    }
}

TEST(PictureSheet, HoldsEveryPictureAsItsPngDecodesPaddedByItsEdges) {
    const PictureSheet sheet = BuiltSheet();
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kPictures)) {
        // The sheet file lies in the same directory and is not a picture to decode.
        if (entry.path().extension() != ".png") continue;
        ++pictures;
        const SdlHandle<SDL_Surface> decoded(IMG_Load(entry.path().c_str()));
        ASSERT_TRUE(decoded) << IMG_GetError();
        // A PNG may decode to a palette, to RGB or to another byte order. ARGB8888 gives one
        // 32-bit word a pixel with alpha in the top byte, which is the form the sheet's words are
        // compared in.
        const SdlHandle<SDL_Surface> argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        ASSERT_TRUE(argb) << SDL_GetError();
        ExpectPadded(sheet, entry.path().stem().string(), argb->w, argb->h, [&](int x, int y) {
            // SDL's pitch counts bytes and may exceed the row's width, so the step between rows is
            // pitch / 4 words, not w.
            return static_cast<const std::uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
        });
    }
    // Without the count, a directory holding no PNGs would pass with nothing compared. Adding or
    // removing a picture means changing this number.
    EXPECT_EQ(pictures, 14);
}

// The plain shapes as the game drew them itself at start-up.
float RoundedSquare(float x, float y, float size) {
    // For size 128 the radius is 28.16 and the corner arcs centre 35.84 from the middle on each
    // axis. Inside that range dx and dy are 0, so straight sides and rounded corners share one
    // distance formula.
    const float radius = size * 0.22f;
    const float half = size / 2;
    const float dx = std::max(std::abs(x - half) - (half - radius), 0.0f);
    const float dy = std::max(std::abs(y - half) - (half - radius), 0.0f);
    return std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
}
float Disc(float x, float y, float size) {
    // The added 0.5 makes an edge one pixel wide: at size 128 coverage is 1 up to 63.5 from the
    // centre, 0.5 at 64 and 0 from 64.5 on.
    return std::clamp(size / 2 - std::hypot(x - size / 2, y - size / 2) + 0.5f, 0.0f, 1.0f);
}
float SoftDot(float x, float y, float size) {
    const float d = std::clamp(std::hypot(x - size / 2, y - size / 2) / (size / 2), 0.0f, 1.0f);
    // Squaring makes the fall-off steep near the centre and gentle at the rim: halfway out
    // coverage is 0.25, stored as alpha 64.
    return (1 - d) * (1 - d);
}

TEST(PictureSheet, HoldsThePlainShapesAsTheGameDrewThem) {
    const PictureSheet sheet = BuiltSheet();
    constexpr int kSize = 128;
    const std::pair<const char*, float (*)(float, float, float)> shapes[] = {
        {"rounded square", RoundedSquare}, {"disc", Disc}, {"soft dot", SoftDot}};
    for (const auto& [name, coverage] : shapes) {
        ExpectPadded(sheet, name, kSize, kSize, [&](int x, int y) {
            // Coverage is sampled at the pixel's centre, hence the half added to both coordinates.
            const float alpha = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, kSize);
            // The colour stays white even where alpha is 0. The comparison is of whole words, so a
            // transparent black pixel would fail.
            return (static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24) | 0x00FFFFFFu;
        });
    }
}

TEST(PictureSheet, PacksPicturesApartAndReadsBackWhatItWrote) {
    const std::vector<PictureSheet::Picture> pictures{{"tall", 3, 5, std::vector<std::uint32_t>(15, 0xFF0000FFu)},
                                                      {"wide", 6, 2, std::vector<std::uint32_t>(12, 0x80FF0000u)},
                                                      {"dot", 1, 1, {0x12345678u}}};
    const std::vector<std::uint8_t> bytes = PictureSheet::Pack(pictures).Encode();
    std::string error;
    const auto sheet = PictureSheet::Decode(std::string(bytes.begin(), bytes.end()), error);
    ASSERT_TRUE(sheet) << error;
    std::vector<SDL_Rect> padded;
    for (const PictureSheet::Picture& p : pictures) {
        ExpectPadded(*sheet, p.name, p.width, p.height, [&](int x, int y) { return p.argb[y * p.width + x]; });
        const PictureSheet::Place& at = *sheet->Find(p.name);
        // The rectangles include the padding, so the 3 x 5 picture claims 7 x 9. Rectangles that
        // merely share an edge do not intersect for SDL, so pictures may be packed edge to edge.
        padded.push_back({at.x - PictureSheet::kPadding, at.y - PictureSheet::kPadding,
                          at.width + 2 * PictureSheet::kPadding, at.height + 2 * PictureSheet::kPadding});
    }
    for (std::size_t i = 0; i < padded.size(); ++i) {
        for (std::size_t j = i + 1; j < padded.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&padded[i], &padded[j]));
    }
}

// The renderer uploads a picture from the address of its top-left pixel,
// rows a pitch apart; a sheet wider than tall tells the pitch from the height.
TEST(PictureSheet, APlacesPixelsStartAtItsCornerInRowsAPitchApart) {
    std::vector<PictureSheet::Picture> pictures{{"tall", 3, 5, {}}, {"wide", 6, 2, {}}};
    std::uint32_t next = 0x01020304u;
    for (PictureSheet::Picture& p : pictures) {
        // Each pixel gets its own value, and the four bytes within it differ too (the first is
        // 0x02030405), so a shifted row, a wrong column or swapped bytes cannot match by chance.
        for (int i = 0; i < p.width * p.height; ++i) p.argb.push_back(next += 0x01010101u);
    }
    const PictureSheet sheet = PictureSheet::Pack(pictures);
    ASSERT_NE(sheet.width(), sheet.height());
    for (const PictureSheet::Picture& p : pictures) {
        const PictureSheet::Place& at = *sheet.Find(p.name);
        const auto* corner = static_cast<const std::uint8_t*>(sheet.PixelsFrom(at.x, at.y));
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                std::uint32_t word = 0;  // the sheet's words are little-endian, as the machine's
                // The corner is a byte pointer, so both the pitch and x * 4 are byte offsets;
                // memcpy reads the word without relying on its alignment.
                std::memcpy(&word, corner + static_cast<std::ptrdiff_t>(y) * sheet.pitch() + x * 4, 4);
                ASSERT_EQ(word, p.argb[static_cast<std::size_t>(y * p.width + x)]) << p.name << " at " << x << ", " << y;
            }
        }
    }
}

// A sheet read page by page, as the software renderer reads it, gives
// the very pixels of one read at once, also once its read pages were let go.
TEST(PictureSheet, ReadsTheSamePixelsPageByPageAndAfterLettingThemGo) {
    const PictureSheet whole = BuiltSheet();
    std::string error;
    const std::optional<PictureSheet> paged =
        PictureSheet::Read(kPictures / SdlPictures::kSheetFile, error, MappedFile::Pages::AsRead);
    ASSERT_TRUE(paged) << error;
    ASSERT_EQ(paged->width(), whole.width());
    ASSERT_EQ(paged->height(), whole.height());
    const auto rows = static_cast<std::size_t>(whole.height()) * static_cast<std::size_t>(whole.pitch());
    // The first pass compares and then releases the pages, so the second pass has to get the same
    // bytes again through the same pointer.
    for (const char* when : {"first read", "read again after letting the pages go"}) {
        ASSERT_EQ(std::memcmp(paged->pixels(), whole.pixels(), rows), 0) << when;
        paged->ReleaseReadPixels();
    }
}

TEST(PictureSheet, RefusesADamagedSheet) {
    const std::vector<std::uint8_t> good = PictureSheet::Pack({{"dot", 2, 2, std::vector<std::uint32_t>(4, 1)}}).Encode();
    // Every call starts from a fresh copy of the good bytes, so a case differs from a valid sheet
    // in one byte only.
    const auto damaged = [&](std::size_t at, std::uint8_t value) {
        std::string bytes(good.begin(), good.end());
        bytes[at] = static_cast<char>(value);
        return bytes;
    };
    // The offsets follow the encoded layout: the sheet's width is at byte 4, the first picture's
    // record begins at byte 16, and its x, y and width lie 32, 36 and 40 bytes into it. Numbers
    // are little-endian, so 0x80 in the fourth byte of y sets its sign bit. A change to the format
    // has to be carried over here.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a sheet", damaged(0, 'X')},
        {"cut short", std::string(good.begin(), good.end() - 1)},
        {"a byte too many", std::string(good.begin(), good.end()) + '\0'},
        {"wider than its pixels", damaged(4, static_cast<std::uint8_t>(good[4] + 1))},
        {"a picture beyond the right edge", damaged(16 + 32, 5)},
        // The 2 x 2 dot stands at (2, 2) of a 6 x 6 sheet: inside it, but its
        // padding would not be.
        {"padding beyond the left edge", damaged(16 + 32, 1)},
        {"padding beyond the right edge", damaged(16 + 32, 3)},
        {"padding beyond the top edge", damaged(16 + 36, 1)},
        {"padding beyond the bottom edge", damaged(16 + 36, 3)},
        {"a picture at a negative place", damaged(16 + 36 + 3, 0x80)},
        {"a picture of no width", damaged(16 + 40, 0)},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(PictureSheet::Decode(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_FALSE(PictureSheet::Read(kPictures / "no such sheet", error));
    EXPECT_EQ(error, "missing");
}

}  // namespace
}  // namespace lumora
