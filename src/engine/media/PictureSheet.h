#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/MappedFile.h"

namespace lumora {

// The game's pictures as one sheet, made at build time: each picture padded
// by its own edge pixels (so that filtering at its border never samples a
// neighbour) and packed on shelves. The game hands the whole sheet to the
// graphics driver as one texture, with nothing to decode at start-up.
//
// The file: a 16-byte head ("LQPS", width, height, number of pictures), a
// 48-byte entry per picture (its name, NUL-padded to 32 bytes, and its
// x, y, width and height inside the padding), then the pixels row by row,
// each a 32-bit ARGB word. Every number is little-endian, as on every
// machine the game runs on.
class PictureSheet {
public:
    static constexpr int kPadding = 2;
    static constexpr std::size_t kLongestName = 31;

    // A picture to pack: straight-alpha ARGB words, row by row.
    struct Picture {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;
    };
    struct Place {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Pictures padded and packed, tallest first, into a sheet about as small as they are.
    static PictureSheet Pack(const std::vector<Picture>& pictures);
    std::vector<std::uint8_t> Encode() const;
    // The sheet in `file` (mapped, not copied), or nothing with `error` saying why.
    static std::optional<PictureSheet> Read(const std::filesystem::path& file, std::string& error,
                                            MappedFile::Pages pages = MappedFile::Pages::AtOnce);
    static std::optional<PictureSheet> Decode(std::string bytes, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    // Row by row, `pitch()` bytes a row.
    const void* pixels() const { return PixelsFrom(0, 0); }
    int pitch() const { return width_ * 4; }
    // The pixel at (x, y) and those right of and below it, rows `pitch()` apart.
    const void* PixelsFrom(int x, int y) const {
        return bytes().data() + pixelsAt_ + (static_cast<std::size_t>(y) * width_ + x) * 4;
    }
    const std::vector<Place>& places() const { return places_; }
    // The picture's place, or nullptr if the sheet has none of that name.
    const Place* Find(const std::string& name) const;
    // The pixel at (x, y) of the sheet.
    std::uint32_t At(int x, int y) const;
    // A sheet read from a file lets the pixels read so far leave memory
    // (MappedFile::ReleaseReadPages); they read the same again.
    void ReleaseReadPixels() const;

private:
    using Storage = std::variant<std::string, MappedFile>;  // packed here, or read from a file
    static std::optional<PictureSheet> FromStorage(Storage storage, std::string& error);
    std::string_view bytes() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Place> places_;
    Storage storage_;
    std::size_t pixelsAt_ = 0;
};

}  // namespace lumora
