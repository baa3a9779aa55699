// The glow made only where the parts drawn read it is the glow a whole
// frame makes there, whatever its small targets held from the frames before.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
        glow.Make(letterbox, 1, everywhere, parts,
                  [&](const SdlPainter& painter, const SdlGlow::BrightSpan&) { Squares(painter, shift); });
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        glow.Add(part, {0, 0});
        SDL_RenderFlush(renderer.get());
    }
    // A frame whose bright parts differ from the last one's only within
    // `changed`: the glow made for `part`, which the scene under the light
    // (`under`, a plain colour) is drawn again in, then lit.
    void Changed(const SDL_Rect& changed, const std::function<void(const SdlPainter&)>& drawBright,
                 const SDL_Rect& part, SDL_Color under = {0, 0, 0, 255}) {
        glow.Make(letterbox, 1, {changed}, {part},
                  [&](const SdlPainter& painter, const SdlGlow::BrightSpan&) { drawBright(painter); });
        SDL_SetRenderDrawColor(renderer.get(), under.r, under.g, under.b, under.a);
        SDL_RenderFillRect(renderer.get(), &part);
        glow.Add(part, {0, 0});
        SDL_RenderFlush(renderer.get());
    }
    // The same with what shines drawn as `layers`, the frame's drawables
    // after a background that does not shine, and a layer beneath the change.
    void Layered(const SDL_Rect& changed, const std::vector<std::function<void(const SdlPainter&)>>& layers,
                 const SDL_Rect& part, const SdlGlow::Beneath* beneath) {
        glow.Make(
            letterbox, 1, {changed}, {part},
            [&](const SdlPainter& painter, const SdlGlow::BrightSpan& span) {
                for (std::size_t drawable = 1; drawable <= layers.size(); ++drawable) {
                    if (drawable >= span.from && drawable < span.to) layers[drawable - 1](painter);
                }
            },
            beneath);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderFillRect(renderer.get(), &part);
        glow.Add(part, {0, 0});
        SDL_RenderFlush(renderer.get());
    }
    int Differing(const Screen& other) const {
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += Pixel(x, y) != other.Pixel(x, y);
        }
        return differing;
    }
    Uint32 Pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    Letterbox letterbox{kReference, kWidth, kHeight};
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> renderer;
    SdlGlow glow;
};

// Where a part may lie: amid the game, where the glow's reach meets an
// edge of the window, the game area or a bar, and in the bars alone.
struct PartCase {
    std::string what;
    SDL_Rect rect;
};
const std::vector<PartCase> kPartCases{
    {"a cell in the middle", {150, 300, 40, 40}}, {"one pixel", {201, 333, 1, 1}},
    {"at the left edge", {0, 200, 30, 50}},       {"a corner of the area", {330, 620, 30, 60}},
    {"across the bar above", {100, 0, 80, 120}},  {"the bars alone", {0, 0, 360, 40}}};

TEST(GlowParts, TheGlowOfAPartIsTheWholeFramesGlowThere) {
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    for (const PartCase& c : kPartCases) {
        SCOPED_TRACE(c.what);
        Screen parts;
        Screen full;
        // The small targets first hold another frame's light everywhere.
        parts.Frame({whole}, 0, whole);
        parts.Frame({c.rect}, 37, c.rect);
        full.Frame({whole}, 37, c.rect);
        int lit = 0;
        for (int y = c.rect.y; y < c.rect.y + c.rect.h; ++y) {
            for (int x = c.rect.x; x < c.rect.x + c.rect.w; ++x) {
                ASSERT_EQ(parts.Pixel(x, y), full.Pixel(x, y)) << "at " << x << ", " << y;
                lit += (full.Pixel(x, y) & 0xFFFFFF) != 0;
            }
        }
        if (c.what != "the bars alone") {
            EXPECT_GT(lit, 0) << "the part receives light";
        }
    }
}

// Only a part of the frame changes: the glow keeps what shone elsewhere
// and the light it spreads around the change, then lights the part grown
// by the glow's reach. The whole screen then shows the whole frame's light.
TEST(GlowParts, AFrameChangedInAPartIsLitAsTheWholeFrame) {
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    for (const PartCase& c : kPartCases) {
        SCOPED_TRACE(c.what);
        Screen parts;
        Screen full;
        // A bright square over the part that changes, on the squares that do not.
        const Letterbox& box = parts.letterbox;
        const Vec2 from = box.ToReference({static_cast<float>(c.rect.x), static_cast<float>(c.rect.y)});
        const ScreenRect square{from.x, from.y, static_cast<float>(c.rect.w) / box.scale(),
                                static_cast<float>(c.rect.h) / box.scale()};
        const auto before = [](const SdlPainter& painter) { Squares(painter, 0); };
        const auto after = [&](const SdlPainter& painter) {
            Squares(painter, 0);
            painter.SolidRect(square, {1, 0.9f, 0.6f, 1});
        };
        const SDL_Rect grown{c.rect.x - SdlGlow::kReach, c.rect.y - SdlGlow::kReach,
                             c.rect.w + 2 * SdlGlow::kReach, c.rect.h + 2 * SdlGlow::kReach};
        SDL_Rect part{0, 0, 0, 0};
        SDL_IntersectRect(&grown, &whole, &part);
        parts.Changed(whole, before, whole);
        parts.Changed(c.rect, after, part);
        full.Changed(whole, after, whole);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) differing += parts.Pixel(x, y) != full.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

// What shines beneath a change (a cell under a pulsing tile) is kept from
// frame to frame while it stays the same, and made again once it is not:
// every frame is lit as the whole frame.
TEST(GlowParts, WhatShinesBeneathAChangeIsKeptOnlyWhileTheSame) {
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    const SDL_Rect change{150, 300, 40, 40};
    const SDL_Rect grown{change.x - SdlGlow::kReach, change.y - SdlGlow::kReach, change.w + 2 * SdlGlow::kReach,
                         change.h + 2 * SdlGlow::kReach};
    Screen parts;
    Screen full;
    const Letterbox& box = parts.letterbox;
    const Vec2 from = box.ToReference({static_cast<float>(change.x), static_cast<float>(change.y)});
    const float side = static_cast<float>(change.w) / box.scale();
    struct Step {
        std::string what;
        Rgba beneath;  // the cell
        Rgba over;     // the tile on it, which changes every frame
        bool same;
    };
    const std::vector<Step> steps{{"made", {0.2f, 0.9f, 0.4f, 1}, {1, 0.9f, 0.6f, 1}, false},
                                  {"kept", {0.2f, 0.9f, 0.4f, 1}, {1, 0.9f, 0.6f, 0.4f}, true},
                                  {"what lies beneath changed", {0.9f, 0.3f, 0.8f, 1}, {1, 0.9f, 0.6f, 1}, false},
                                  {"kept again", {0.9f, 0.3f, 0.8f, 1}, {1, 0.9f, 0.6f, 0.4f}, true}};
    const auto layers = [&](const Step& step) {
        return std::vector<std::function<void(const SdlPainter&)>>{
            [](const SdlPainter& painter) { Squares(painter, 0); },
            [&](const SdlPainter& painter) { painter.SolidRect({from.x, from.y, side, side}, step.beneath); },
            [&](const SdlPainter& painter) {
                painter.SolidRect({from.x + side / 4, from.y + side / 4, side / 2, side / 2}, step.over);
            }};
    };
    parts.Layered(whole, layers(steps.front()), whole, nullptr);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The tile is the record's third drawable, after the background and the squares.
        const SdlGlow::Beneath beneath{3, step.same};
        SDL_Rect part{0, 0, 0, 0};
        SDL_IntersectRect(&grown, &whole, &part);
        parts.Layered(change, layers(step), part, &beneath);
        full.Layered(whole, layers(step), whole, nullptr);
        EXPECT_EQ(parts.Differing(full), 0);
    }
}

// The light is added to the scene under it channel by channel, each
// saturated, as SDL adds a picture: on a bright scene it never wraps round
// to dark, and the scene's alpha stays.
TEST(GlowParts, TheLightAddsToTheSceneUnderItAndSaturates) {
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    const auto draw = [](const SdlPainter& painter) { Squares(painter, 0); };
    Screen dark;
    dark.Changed(whole, draw, whole);
    for (const SDL_Color under : {SDL_Color{200, 100, 0, 255}, SDL_Color{255, 255, 255, 255},
                                  SDL_Color{10, 250, 128, 255}, SDL_Color{90, 90, 90, 128}}) {
        SCOPED_TRACE(std::to_string(under.r) + " " + std::to_string(under.g) + " " + std::to_string(under.b) + " " +
                     std::to_string(under.a));
        Screen lit;
        lit.Changed(whole, draw, whole, under);
        int wrong = 0;
        int saturated = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Uint32 light = dark.Pixel(x, y);
                const Uint32 shown = lit.Pixel(x, y);
                Uint32 expected = static_cast<Uint32>(under.a) << 24;
                for (const int shift : {16, 8, 0}) {
                    const Uint32 base = shift == 16 ? under.r : shift == 8 ? under.g : under.b;
                    const Uint32 sum = base + ((light >> shift) & 0xFFu);
                    saturated += sum > 255;
                    expected |= std::min(sum, 255u) << shift;
                }
                wrong += shown != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
        if (under.r + under.g + under.b > 300) {
            EXPECT_GT(saturated, 0) << "some light goes over the top";
        }
    }
}

}  // namespace
}  // namespace lumora
