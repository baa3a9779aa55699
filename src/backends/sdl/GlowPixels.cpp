#include "backends/sdl/GlowPixels.h"

#include <algorithm>
#include <array>

namespace lumora {

void BlurPass(const PixelView& from, const PixelView& into, const SDL_Rect& within, const SDL_Point (&taps)[5],
              std::uint32_t strength, std::uint32_t weight, SDL_Point size) {
    // Per pixel only look-ups and sums.
    std::array<std::uint32_t, 256> scaled{};
    for (std::uint32_t level = 0; level < scaled.size(); ++level) scaled[level] = level * strength / 255;
    std::array<std::uint32_t, 5 * 255 + 1> summed{};
    for (std::uint32_t sum = 0; sum < summed.size(); ++sum) summed[sum] = (std::min(sum, 255u) * weight + 128) >> 8;
    constexpr std::size_t kTaps = 5;
    for (int y = within.y; y < within.y + within.h; ++y) {
        // Each tap's row of `from`, indexed by the small x, or none off the target.
        const Uint32* rows[kTaps] = {};
        for (std::size_t t = 0; t < kTaps; ++t) {
            const int sy = y - taps[t].y;
            if (sy >= 0 && sy < size.y) rows[t] = &from.at(from.rect.x, sy) - from.rect.x;
        }
        Uint32* out = &into.at(within.x, y);
        for (int x = within.x; x < within.x + within.w; ++x) {
            std::uint32_t red = 0;
            std::uint32_t green = 0;
            std::uint32_t blue = 0;
            for (std::size_t t = 0; t < kTaps; ++t) {
                const int sx = x - taps[t].x;
                if (!rows[t] || sx < 0 || sx >= size.x) continue;
                const Uint32 p = rows[t][sx];
                red += scaled[(p >> 16) & 0xFFu];
                green += scaled[(p >> 8) & 0xFFu];
                blue += scaled[p & 0xFFu];
            }
            // No alpha: the light only ever adds to the colours under it.
            *out++ = (summed[red] << 16) | (summed[green] << 8) | summed[blue];
        }
    }
}

void MixedRow(const Uint32* a, const Uint32* b, const std::uint16_t* weights, Uint32* out, std::size_t width) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(a);
    const auto* to = reinterpret_cast<const std::uint8_t*>(b);
    auto* mixed = reinterpret_cast<std::uint8_t*>(out);
    for (std::size_t i = 0; i < width * 4; ++i) {
        const auto sum = static_cast<std::uint16_t>(static_cast<std::uint16_t>(from[i] * (256 - weights[i])) +
                                                    static_cast<std::uint16_t>(to[i] * weights[i]));
        mixed[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(sum + 128) >> 8);
    }
}

void LitRow(const Uint32* upper, const Uint32* lower, const Uint32* unlit, Uint32* out, std::size_t width,
            std::uint32_t down) {
    const auto* top = reinterpret_cast<const std::uint8_t*>(upper);
    const auto* bottom = reinterpret_cast<const std::uint8_t*>(lower);
    const auto* under = reinterpret_cast<const std::uint8_t*>(unlit);
    auto* lit = reinterpret_cast<std::uint8_t*>(out);
    // In 16 bits, eight channels to an instruction: the weights add up to
    // 256, so a mix, rounded, is at most 255 × 256 + 128.
    const auto up = static_cast<std::uint16_t>(256 - down);
    const auto downWeight = static_cast<std::uint16_t>(down);
    for (std::size_t i = 0; i < width * 4; ++i) {
        const auto mix = static_cast<std::uint16_t>(static_cast<std::uint16_t>(top[i] * up) +
                                                    static_cast<std::uint16_t>(bottom[i] * downWeight));
        const auto sum = static_cast<std::uint16_t>(under[i] + (static_cast<std::uint16_t>(mix + 128) >> 8));
        lit[i] = static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
    }
}

}  // namespace lumora
