/*
 * Packs named ARGB pictures into one sheet and reads such a sheet back. The bytes are a head, one
 * entry per picture, then the pixels, with numbers as 32-bit words. Pack writes this layout and
 * FromStorage checks it, so a change to one needs the same change in the other. Read and Decode
 * differ in the storage they hand to FromStorage: a mapped file or an owned string.
 */
#include "engine/media/PictureSheet.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <tuple>
#include <type_traits>


namespace lumora {

namespace {

constexpr char kMagic[4] = {'L', 'Q', 'P', 'S'};
constexpr std::size_t kHeadBytes = 16;
// A 32-byte name field, then x, y, width and height: 32 + 4 * 4 = 48.
constexpr std::size_t kEntryBytes = 48;
// Larger than any sheet the game makes, small enough for every graphics driver.
constexpr int kLargestSide = 4096;
constexpr std::size_t kMostPictures = 256;
// The largest texture every phone's and browser's driver takes.
constexpr int kSafeSide = 2048;

// Low byte first on every machine: 0x11223344 is stored as 44 33 22 11.
void PutWord(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t Word(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // higher bits.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Whether a picture at `at`, `size` long, lies with its padding within `side`
// (words beyond int's range read as negative).
bool FitsWithPadding(int at, int size, int side) {
    // Subtracts from `side` instead of adding to `at`, since at + size could overflow for a huge
    // `at` read from a file.
    return at >= PictureSheet::kPadding && size >= 1 && size <= side && at <= side - PictureSheet::kPadding - size;
}

// Where the pixels begin: for two pictures, 16 + 48 * 2 = 112.
constexpr std::size_t PixelsAt(std::size_t count) { return kHeadBytes + kEntryBytes * count; }

// Places the boxes on shelves `width` wide, in their order; returns the height used.
int Shelve(const std::vector<PictureSheet::Place*>& boxes, int width) {
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (PictureSheet::Place* box : boxes) {
        // A box that would pass the right edge opens a shelf below the tallest box of this one. At
        // width 10, boxes of 6x5, 4x3 and 5x2 land at (0,0), (6,0) and (0,5), and the height is 7.
        if (x + box->width > width) x = 0, y += shelfHeight, shelfHeight = 0;
        box->x = x;
        box->y = y;
        x += box->width;
        shelfHeight = std::max(shelfHeight, box->height);
    }
    return std::max(y + shelfHeight, 1);
}

// Shelves, tallest first, in the width that leaves the smallest sheet: the
// game uploads every byte of it at start-up. Returns the width.
int PackShelves(std::vector<PictureSheet::Place*>& boxes) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const PictureSheet::Place* a, const PictureSheet::Place* b) { return a->height > b->height; });
    int widest = 1;
    int total = 0;
    for (const PictureSheet::Place* box : boxes) {
        widest = std::max(widest, box->width);
        total += box->width;
    }
    // Among the smallest, the squarest; within the side every graphics driver takes, if it can be.
    const auto cost = [&](int width) {
        const int height = Shelve(boxes, width);
        // Tuples compare from the left, so fitting kSafeSide outweighs area: 2048x2048 beats
        // 3000x1000 although it has more pixels.
        return std::tuple(std::max(width, height) > kSafeSide, static_cast<long>(width) * height,
                          std::max(width, height));
    };
    int best = widest;
    auto bestCost = cost(widest);
    // At `total` all boxes stand on one shelf, so a wider sheet gains nothing. On a tie the
    // narrower width stays.
    for (int width = widest + 1; width <= total; ++width) {
        if (const auto c = cost(width); c < bestCost) best = width, bestCost = c;
    }
    // Each trial overwrote the boxes' positions, so the winning width is laid out again.
    Shelve(boxes, best);
    return best;
}

}  // namespace

PictureSheet PictureSheet::Pack(const std::vector<Picture>& pictures) {
    constexpr int pad = kPadding;
    PictureSheet sheet;
    std::vector<Place> boxes;  // padded
    for (const Picture& p : pictures) {
        assert(p.name.size() <= kLongestName && "PictureSheet::Pack: give the picture a name of at most 31 bytes");
        assert(p.width > 0 && p.height > 0 && p.argb.size() == static_cast<std::size_t>(p.width) * p.height &&
               "PictureSheet::Pack: a picture holds width x height pixels");
        boxes.push_back({p.name, 0, 0, p.width + 2 * pad, p.height + 2 * pad});
    }
    // Only these pointers are sorted. `boxes` keeps the order of `pictures`, which the loop below
    // needs to pair them by index, and it must not grow while they point into it.
    std::vector<Place*> order;
    for (Place& box : boxes) order.push_back(&box);
    sheet.width_ = PackShelves(order);
    for (const Place& box : boxes) sheet.height_ = std::max(sheet.height_, box.y + box.height);
    sheet.height_ = std::max(sheet.height_, 1);

    sheet.pixelsAt_ = PixelsAt(pictures.size());
    std::string bytes(sheet.pixelsAt_ + static_cast<std::size_t>(sheet.width_) * sheet.height_ * 4, '\0');
    std::memcpy(bytes.data(), kMagic, 4);
    PutWord(bytes, 4, static_cast<std::uint32_t>(sheet.width_));
    PutWord(bytes, 8, static_cast<std::uint32_t>(sheet.height_));
    PutWord(bytes, 12, static_cast<std::uint32_t>(pictures.size()));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        const Place& box = boxes[i];
        sheet.places_.push_back({p.name, box.x + pad, box.y + pad, p.width, p.height});
        const std::size_t entry = kHeadBytes + kEntryBytes * i;
        // The buffer starts zeroed and the copy stops at kLongestName, so the name field keeps a
        // closing NUL.
        std::memcpy(bytes.data() + entry, p.name.data(), std::min(p.name.size(), kLongestName));
        const Place& place = sheet.places_.back();
        PutWord(bytes, entry + 32, static_cast<std::uint32_t>(place.x));
        PutWord(bytes, entry + 36, static_cast<std::uint32_t>(place.y));
        PutWord(bytes, entry + 40, static_cast<std::uint32_t>(place.width));
        PutWord(bytes, entry + 44, static_cast<std::uint32_t>(place.height));
        // The picture's edge pixels repeated into its padding.
        for (int y = 0; y < box.height; ++y) {
            // With a padding of 2, a picture 3 pixels high fills its 7 box rows from rows 0 0 0 1
            // 2 2 2.
            const int sy = std::clamp(y - pad, 0, p.height - 1);
            for (int x = 0; x < box.width; ++x) {
                const int sx = std::clamp(x - pad, 0, p.width - 1);
                const std::size_t at = sheet.pixelsAt_ + (static_cast<std::size_t>(box.y + y) * sheet.width_ + box.x + x) * 4;
                PutWord(bytes, at, p.argb[static_cast<std::size_t>(sy) * p.width + sx]);
            }
        }
    }
    sheet.storage_ = std::move(bytes);
    return sheet;
}

std::vector<std::uint8_t> PictureSheet::Encode() const { return {bytes().begin(), bytes().end()}; }

// The view borrows from storage_ and must not outlive the sheet.
std::string_view PictureSheet::bytes() const {
    return std::visit([](const auto& storage) -> std::string_view {
        if constexpr (std::is_same_v<std::decay_t<decltype(storage)>, MappedFile>) {
            return storage.bytes();
        } else {
            return storage;
        }
    }, storage_);
}

void PictureSheet::ReleaseReadPixels() const {
    // A sheet from Pack or Decode owns a string, and for it this does nothing.
    if (const auto* mapped = std::get_if<MappedFile>(&storage_)) mapped->ReleaseReadPages();
}

std::optional<PictureSheet> PictureSheet::Read(const std::filesystem::path& file, std::string& error,
                                               MappedFile::Pages pages) {
    constexpr std::size_t kMostBytes = PixelsAt(kMostPictures) + std::size_t{kLargestSide} * kLargestSide * 4;
    std::optional<MappedFile> mapped = MappedFile::Open(file, kMostBytes, error, pages);
    if (!mapped) return std::nullopt;
    return FromStorage(std::move(*mapped), error);
}

std::optional<PictureSheet> PictureSheet::Decode(std::string bytes, std::string& error) {
    return FromStorage(std::move(bytes), error);
}

std::optional<PictureSheet> PictureSheet::FromStorage(Storage storage, std::string& error) {
    PictureSheet sheet;
    sheet.storage_ = std::move(storage);
    // Taken after the move, so that it points into the sheet's own storage.
    const std::string_view bytes = sheet.bytes();
    if (bytes.size() < kHeadBytes || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        error = "not a picture sheet";
        return std::nullopt;
    }
    const std::uint32_t width = Word(bytes, 4);
    const std::uint32_t height = Word(bytes, 8);
    const std::uint32_t count = Word(bytes, 12);
    // The size must match exactly: a 2x2 sheet with one picture has 16 + 48 + 16 = 80 bytes. Past
    // this check, the entries and pixels read below lie within `bytes`.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide || count > kMostPictures ||
        bytes.size() != PixelsAt(count) + std::size_t{width} * height * 4) {
        error = "a sheet of " + std::to_string(width) + "x" + std::to_string(height) + " pixels and " +
                std::to_string(count) + " pictures cannot be " + std::to_string(bytes.size()) + " bytes long";
        return std::nullopt;
    }
    sheet.width_ = static_cast<int>(width);
    sheet.height_ = static_cast<int>(height);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = kHeadBytes + kEntryBytes * i;
        const char* name = bytes.data() + entry;
        // The name ends at its first NUL or after kLongestName bytes, so an unterminated one
        // cannot run into the numbers.
        Place place{std::string(name, strnlen(name, kLongestName)), static_cast<int>(Word(bytes, entry + 32)),
                    static_cast<int>(Word(bytes, entry + 36)), static_cast<int>(Word(bytes, entry + 40)),
                    static_cast<int>(Word(bytes, entry + 44))};
        if (!FitsWithPadding(place.x, place.width, sheet.width_) ||
            !FitsWithPadding(place.y, place.height, sheet.height_)) {
            error = "picture '" + place.name + "' lies outside the sheet";
            return std::nullopt;
        }
        sheet.places_.push_back(std::move(place));
    }
    sheet.pixelsAt_ = PixelsAt(count);
    return sheet;
}

// Searches in sheet order, so the first of two equal names wins. The pointer leads into places_
// and is good only while the sheet lives.
const PictureSheet::Place* PictureSheet::Find(const std::string& name) const {
    const auto it = std::find_if(places_.begin(), places_.end(), [&](const Place& p) { return p.name == name; });
    return it == places_.end() ? nullptr : &*it;
}

// x and y must lie within the sheet. In a sheet 10 wide, (3, 2) is pixel 23, 92 bytes past
// pixelsAt_.
std::uint32_t PictureSheet::At(int x, int y) const {
    return Word(bytes(), pixelsAt_ + (static_cast<std::size_t>(y) * width_ + x) * 4);
}

}  // namespace lumora
