#include "backends/sdl/GlowPixels.h"

#include <algorithm>
#include <array>

#include "backends/sdl/WideVectors.h"

namespace lumora {

namespace {

// One channel's share of a tap: level × strength / 255, cut to a whole
// level, without a division: exact for every product of two levels.
inline std::uint16_t Scaled(std::uint8_t level, std::uint16_t strength) {
    const auto product = static_cast<std::uint16_t>(level * strength);
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(product + 1 + (product >> 8)) >> 8);
}

// One row of a pass, byte by byte: the taps' rows start at the row's first pixel.
LUMORA_WIDE_VECTORS void BlurRow(const std::uint8_t* const (&taps)[5], std::uint8_t* __restrict out, std::size_t bytes,
             std::uint16_t strength, std::uint16_t weight) {
    const std::uint8_t* __restrict t0 = taps[0];
    const std::uint8_t* __restrict t1 = taps[1];
    const std::uint8_t* __restrict t2 = taps[2];
    const std::uint8_t* __restrict t3 = taps[3];
    const std::uint8_t* __restrict t4 = taps[4];
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto sum = static_cast<std::uint16_t>(Scaled(t0[i], strength) + Scaled(t1[i], strength) +
                                                    Scaled(t2[i], strength) + Scaled(t3[i], strength) +
                                                    Scaled(t4[i], strength));
        const std::uint16_t saturated = sum > 255 ? 255 : sum;
        // At most 255 × 256 + 128: the weighing stays in 16 bits too.
        out[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(saturated * weight + 128) >> 8);
    }
}

}  // namespace

void BlurPass(const PixelView& from, const PixelView& into, const SDL_Rect& within, const SDL_Point (&taps)[5],
              std::uint32_t strength, std::uint32_t weight) {
    constexpr std::size_t kTaps = 5;
    const auto bytes = static_cast<std::size_t>(within.w) * 4;
    for (int y = within.y; y < within.y + within.h; ++y) {
        const std::uint8_t* rows[kTaps] = {};
        for (std::size_t t = 0; t < kTaps; ++t) {
            rows[t] = reinterpret_cast<const std::uint8_t*>(&from.at(within.x - taps[t].x, y - taps[t].y));
        }
        Uint32* out = &into.at(within.x, y);
        BlurRow(rows, reinterpret_cast<std::uint8_t*>(out), bytes, static_cast<std::uint16_t>(strength),
                static_cast<std::uint16_t>(weight));
        // No alpha: the light only ever adds to the colours under it.
        for (int x = 0; x < within.w; ++x) out[x] &= 0x00FFFFFFu;
    }
}

LUMORA_WIDE_VECTORS void MixedRow(const Uint32* a, const Uint32* b, const std::uint16_t* weights, Uint32* out, std::size_t width) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(a);
    const auto* to = reinterpret_cast<const std::uint8_t*>(b);
    auto* mixed = reinterpret_cast<std::uint8_t*>(out);
    for (std::size_t i = 0; i < width * 4; ++i) {
        const auto sum = static_cast<std::uint16_t>(static_cast<std::uint16_t>(from[i] * (256 - weights[i])) +
                                                    static_cast<std::uint16_t>(to[i] * weights[i]));
        mixed[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(sum + 128) >> 8);
    }
}

LUMORA_WIDE_VECTORS void LitRow(const Uint32* upper, const Uint32* lower, const Uint32* unlit, Uint32* out, std::size_t width,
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
