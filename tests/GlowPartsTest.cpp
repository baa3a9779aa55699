// The glow made only where the parts drawn read it is the glow a whole
// frame makes there, whatever its small targets held from the frames before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Letterbox.h"
#include "backends/sdl/SdlGlow.h"
#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlPainter.h"

namespace lumora {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 720;  // bars above and below the game area
constexpr ScreenSize kReference{1080, 1920};

// Bright squares on a grid; `shift` moves them, so that two patterns
// differ all over the screen.
void Squares(const SdlPainter& painter, float shift) {
    for (float y = 0; y < 1920; y += 160) {
        for (float x = 0; x < 1080; x += 160) {
            const float r = (x + y + shift) / 3000;
            painter.SolidRect({x + shift, y + shift / 2, 90, 90}, {r, 1 - r, 0.8f, 1});
        }
    }
}

struct Screen {
    Screen()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          glow(renderer.get(), true) {}

    // The glow made for `parts` of a frame of squares shifted by `shift`
    // (which moves them everywhere), added to `part` of a black screen.
    void Frame(const std::vector<SDL_Rect>& parts, float shift, const SDL_Rect& part) {
        const std::vector<SDL_Rect> everywhere{{0, 0, kWidth, kHeight}};
        glow.Make(letterbox, 1, everywhere, parts, [&](const SdlPainter& painter) { Squares(painter, shift); });
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        glow.Add(part, {0, 0});
        SDL_RenderFlush(renderer.get());
    }
    Uint32 Pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    Letterbox letterbox{kReference, kWidth, kHeight};
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> renderer;
    SdlGlow glow;
};

TEST(GlowParts, TheGlowOfAPartIsTheWholeFramesGlowThere) {
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    struct Case {
        std::string what;
        SDL_Rect part;
    };
    for (const Case& c : {Case{"a cell in the middle", {150, 300, 40, 40}}, Case{"one pixel", {201, 333, 1, 1}},
                          Case{"at the left edge", {0, 200, 30, 50}}, Case{"a corner of the area", {330, 620, 30, 60}},
                          Case{"across the bar above", {100, 0, 80, 120}}, Case{"the bars alone", {0, 0, 360, 40}}}) {
        SCOPED_TRACE(c.what);
        Screen parts;
        Screen full;
        // The small targets first hold another frame's light everywhere.
        parts.Frame({whole}, 0, whole);
        parts.Frame({c.part}, 37, c.part);
        full.Frame({whole}, 37, c.part);
        int lit = 0;
        for (int y = c.part.y; y < c.part.y + c.part.h; ++y) {
            for (int x = c.part.x; x < c.part.x + c.part.w; ++x) {
                ASSERT_EQ(parts.Pixel(x, y), full.Pixel(x, y)) << "at " << x << ", " << y;
                lit += (full.Pixel(x, y) & 0xFFFFFF) != 0;
            }
        }
        if (c.what != "the bars alone") {
            EXPECT_GT(lit, 0) << "the part receives light";
        }
    }
}

}  // namespace
}  // namespace lumora
