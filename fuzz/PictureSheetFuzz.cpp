// Any bytes as a picture sheet, decoded from memory and mapped from a file.
// The reader must never fail, both ways must agree, and every pixel of a
// sheet it hands out must lie inside the bytes it read: the window uploads
// the whole sheet, and each picture with its padding when there is no room
// for the whole.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/PictureSheet.h"

namespace {

using lumora::PictureSheet;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "PictureSheet: %s\n", what);
    std::abort();
}

// The file each run maps: kept in memory (a file on a disk costs a
// hundred times the run), named by its descriptor.
class SheetFile {
public:
    SheetFile() : fd_(::memfd_create("lumora-sheet-fuzz", MFD_CLOEXEC)) {
        Require(fd_ >= 0, "no file in memory for the mapped read");
    }
    ~SheetFile() { ::close(fd_); }
    std::filesystem::path Holding(const std::string& bytes) const {
        Require(::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, bytes.data(), bytes.size(), 0) ==
                                                static_cast<ssize_t>(bytes.size()),
                "the file in memory cannot be written");
        return "/proc/self/fd/" + std::to_string(fd_);
    }

private:
    int fd_;
};

// Reads every byte an upload reads: rows of `width` pixels, `pitch()` apart.
std::uint32_t ReadRows(const PictureSheet& sheet, int x, int y, int width, int height) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    std::uint32_t sum = 0;
    const auto* at = static_cast<const std::uint8_t*>(sheet.PixelsFrom(x, y));
    for (int line = 0; line < height; ++line, at += sheet.pitch()) {
        std::memcpy(row.data(), at, row.size());
        sum += row.front() + row.back();
    }
    return sum;
}

void ReadLikeTheUpload(const PictureSheet& sheet) {
    Require(sheet.width() >= 1 && sheet.height() >= 1 && sheet.pitch() == sheet.width() * 4, "a sheet has no size");
    std::uint32_t sum = ReadRows(sheet, 0, 0, sheet.width(), sheet.height());
    for (const PictureSheet::Place& p : sheet.places()) {
        constexpr int pad = PictureSheet::kPadding;
        sum += ReadRows(sheet, p.x - pad, p.y - pad, p.width + 2 * pad, p.height + 2 * pad);
        sum += sheet.At(p.x - pad, p.y - pad) + sheet.At(p.x + p.width + pad - 1, p.y + p.height + pad - 1);
        Require(sheet.Find(p.name) != nullptr, "a picture cannot be found by its name");
    }
    // Keeps the reads from being optimised away.
    if (sum == 0xFFFFFFFFu) std::fputc('\0', stderr);
}

bool SamePlaces(const PictureSheet& a, const PictureSheet& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.places().size() != b.places().size()) return false;
    for (std::size_t i = 0; i < a.places().size(); ++i) {
        const PictureSheet::Place& p = a.places()[i];
        const PictureSheet::Place& q = b.places()[i];
        if (p.name != q.name || p.x != q.x || p.y != q.y || p.width != q.width || p.height != q.height) return false;
    }
    return std::memcmp(a.pixels(), b.pixels(), static_cast<std::size_t>(a.pitch()) * a.height()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SheetFile file;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string decodeError;
    const auto decoded = PictureSheet::Decode(bytes, decodeError);
    Require(decoded.has_value() == decodeError.empty(), "a decoded sheet came with an error, or none without");
    if (decoded) ReadLikeTheUpload(*decoded);

    std::string readError;
    const auto mapped = PictureSheet::Read(file.Holding(bytes), readError);
    Require(mapped.has_value() == decoded.has_value(), "the mapped file and the bytes read differently");
    if (!mapped) {
        Require(readError == decodeError, "the mapped file and the bytes were refused for different reasons");
        return 0;
    }
    ReadLikeTheUpload(*mapped);
    Require(SamePlaces(*decoded, *mapped), "the mapped file holds another sheet than its bytes");
    return 0;
}
