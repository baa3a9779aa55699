#pragma once

#include <cstddef>
#include <cstdint>

#include <SDL.h>

namespace lumora {

// The software glow's work on pixels in memory: its blur, and its light
// enlarged and added to the scene under it, row by row.

// Pixels of `rect`, row after row, in a buffer `stride` pixels wide.
struct PixelView {
    Uint32* pixels;
    SDL_Rect rect;
    int stride;
    Uint32& at(int x, int y) const {
        return pixels[static_cast<std::ptrdiff_t>(y - rect.y) * stride + (x - rect.x)];
    }
};

// One pass of the blur on the CPU, as SDL's additive copies make it: each
// pixel of `within` the saturated sum of the taps' pixels of `from`, each
// scaled by strength / 255 and cut to whole levels. The sums are then
// weighed by `weight` in 256ths (the glow's own strength, once the bloom is
// made); the alpha written is 0. `from` holds every pixel a tap reads, each
// channel of one off the small target 0, so that it adds nothing: then no
// pixel needs a test, and a compiler makes the pass into vector instructions.
void BlurPass(const PixelView& from, const PixelView& into, const SDL_Rect& within, const SDL_Point (&taps)[5],
              std::uint32_t strength, std::uint32_t weight);

// Two rows of pixels mixed byte by byte, `b`'s bytes weighed by
// `weights` (in 256ths, one a byte) and `a`'s by the rest, rounded: in 16 bits,
// which a compiler makes into vector instructions.
void MixedRow(const Uint32* a, const Uint32* b, const std::uint16_t* weights, Uint32* out, std::size_t width);

// One row of a part lit: the light mixed down between two enlarged rows
// (weighed in 256ths) and added to the unlit pixels as SDL adds an opaque
// picture, each channel saturated. Byte by byte, which a compiler makes
// into vector instructions: the light has no alpha, so the unlit alpha stays.
void LitRow(const Uint32* upper, const Uint32* lower, const Uint32* unlit, Uint32* out, std::size_t width,
            std::uint32_t down);

}  // namespace lumora
