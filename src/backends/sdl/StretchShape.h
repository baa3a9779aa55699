#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace lumora {

// Where a kept stretch (see SdlStretchCache) needs blending. Copied with
// SDL's blend, a pixel of full alpha only takes the picture's tinted colour,
// and one of no alpha leaves the target as it was; SDL's blitter for a
// tinted blend still works through every pixel at several times the cost
// of a plain copy. The picture is cut into bands of rows, each an opaque
// middle that is copied tinted and unblended (exactly the pixels SDL's
// blend makes there) and the edges around it that are blended; the rows
// and columns that hold no alpha at all are left out. The bands are chosen
// for the least cost, a copy call weighing as much as a run of pixels.
struct StretchShape {
    std::vector<SDL_Rect> opaque;   // wholly of full alpha
    std::vector<SDL_Rect> blended;  // every other pixel with alpha lies in one of these

    // `pixels`: `height` rows of `width` ARGB words (alpha in the top byte), `pitch` bytes apart.
    static StretchShape Of(const std::uint32_t* pixels, int width, int height, int pitch);
};

}  // namespace lumora
