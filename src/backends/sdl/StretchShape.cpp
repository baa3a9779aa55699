#include "backends/sdl/StretchShape.h"

#include <algorithm>
#include <limits>

namespace lumora {

namespace {

// Relative costs on SDL's software blitters: a tinted blended pixel, a
// copied one, and one more copy call (its queueing, clipping and blit
// set-up). The call's weight is a guess that BM_SwapFrame bears out: from
// 12 to 120 blended pixels made no difference beyond the noise.
constexpr long kBlendedPixel = 8;
constexpr long kCopiedPixel = 1;
constexpr long kCall = 8 * 30;

// A row's pixels with any alpha, and its longest run of full alpha; both
// as [begin, end) columns, empty when begin >= end.
struct Row {
    int inkBegin = 0, inkEnd = 0;
    int opaqueBegin = 0, opaqueEnd = 0;
};

Row RowOf(const std::uint32_t* row, int width) {
    Row r;
    r.inkBegin = width;
    int run = 0;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t alpha = row[x] >> 24;
        if (alpha != 0) {
            r.inkBegin = std::min(r.inkBegin, x);
            r.inkEnd = x + 1;
        }
        run = alpha == 0xFF ? run + 1 : 0;
        if (run > r.opaqueEnd - r.opaqueBegin) {
            r.opaqueBegin = x + 1 - run;
            r.opaqueEnd = x + 1;
        }
    }
    return r;
}

// One band of rows [top, bottom): its rectangles and their cost.
struct Band {
    int inkBegin, inkEnd, opaqueBegin, opaqueEnd;
    int top, bottom;

    bool HasInk() const { return inkBegin < inkEnd; }
    bool HasOpaque() const { return opaqueBegin < opaqueEnd; }
    long Cost() const {
        if (!HasInk()) return 0;
        const long height = bottom - top;
        if (!HasOpaque()) return kCall + kBlendedPixel * (inkEnd - inkBegin) * height;
        const long copied = static_cast<long>(opaqueEnd - opaqueBegin) * height;
        const long blended = static_cast<long>(inkEnd - inkBegin) * height - copied;
        const int calls = 1 + (inkBegin < opaqueBegin) + (opaqueEnd < inkEnd);
        return kCall * calls + kBlendedPixel * blended + kCopiedPixel * copied;
    }
    void AddTo(StretchShape& shape) const {
        if (!HasInk()) return;
        const int height = bottom - top;
        if (!HasOpaque()) {
            shape.blended.push_back({inkBegin, top, inkEnd - inkBegin, height});
            return;
        }
        shape.opaque.push_back({opaqueBegin, top, opaqueEnd - opaqueBegin, height});
        if (inkBegin < opaqueBegin) shape.blended.push_back({inkBegin, top, opaqueBegin - inkBegin, height});
        if (opaqueEnd < inkEnd) shape.blended.push_back({opaqueEnd, top, inkEnd - opaqueEnd, height});
    }
};

}  // namespace

StretchShape StretchShape::Of(const std::uint32_t* pixels, int width, int height, int pitch) {
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        rows.push_back(RowOf(reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(pixels) +
                                                                     static_cast<long>(y) * pitch),
                             width));
    }
    // The cheapest cut into bands of the rows above each row, band by band
    // from the bottom one up.
    std::vector<long> best(rows.size() + 1, 0);
    std::vector<Band> last(rows.size() + 1);
    for (int bottom = 1; bottom <= height; ++bottom) {
        best[static_cast<std::size_t>(bottom)] = std::numeric_limits<long>::max();
        Band band{width, 0, 0, width, bottom, bottom};
        for (int top = bottom - 1; top >= 0; --top) {
            const Row& row = rows[static_cast<std::size_t>(top)];
            band.top = top;
            if (row.inkBegin < row.inkEnd) {
                band.inkBegin = std::min(band.inkBegin, row.inkBegin);
                band.inkEnd = std::max(band.inkEnd, row.inkEnd);
            }
            band.opaqueBegin = std::max(band.opaqueBegin, row.opaqueBegin);
            band.opaqueEnd = std::min(band.opaqueEnd, row.opaqueEnd);
            const long cost = best[static_cast<std::size_t>(top)] + band.Cost();
            if (cost < best[static_cast<std::size_t>(bottom)]) {
                best[static_cast<std::size_t>(bottom)] = cost;
                last[static_cast<std::size_t>(bottom)] = band;
            }
        }
    }
    StretchShape shape;
    for (int bottom = height; bottom > 0; bottom = last[static_cast<std::size_t>(bottom)].top) {
        last[static_cast<std::size_t>(bottom)].AddTo(shape);
    }
    return shape;
}

}  // namespace lumora
