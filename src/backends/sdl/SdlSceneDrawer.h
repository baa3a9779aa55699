#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ScreenLayout.h"
#include "engine/TypeMemo.h"
#include "backends/sdl/SdlPainter.h"

namespace lumora {

class Image;
class ParticleEffect;
class Scene;
class Scrollbar;
class SdlPictures;
class SdlText;
class Slider;
class SpriteRenderer;
class TextLabel;

// Draws one screen's drawables in tree order through a painter: sprites,
// images and panels, labels, sliders, scrollbars and particle bursts. Drawn
// through a measuring painter, each drawable's calls make one item of the
// painter's record. The screen is walked once, at the first pass, into a
// list of its drawables: every later pass of the same frame (the parts, the
// glow's source) draws the same ones at the same places without walking
// the screen's objects again, and a part leaves out the drawables
// whose measured pixels lie wholly outside it (each of their calls would
// draw nothing there).
class SdlSceneDrawer {
public:
    // What a component draws as; None for every kind that draws nothing.
    enum class Kind { None, Sprite, Image, Burst, Label, Slider, Scrollbar };
    // The kind of each type of component met, kept from frame to frame by
    // the renderer: a frame asks it of every component shown, and one
    // lookup by type costs less than the six casts that tell it.
    using Kinds = TypeMemo<Kind, 128>;

    SdlSceneDrawer(Scene& scene, ScreenSize screen, SdlPictures& pictures, SdlText& text, Kinds& kinds);

    // How many objects that draw the walk found and how many drawables:
    // given the last frame's, a frame's walk makes no room as it goes.
    struct Sizes {
        std::size_t objects = 0;
        std::size_t drawables = 0;
    };
    void Reserve(Sizes sizes);
    Sizes sizes() const { return {shown_.size(), drawables_.size()}; }

    // The later passes draw only the drawables numbered [from, to) in the
    // measuring pass's order, until the next call.
    void Only(std::size_t from, std::size_t to) {
        from_ = from;
        to_ = to;
    }

    void Draw(const SdlPainter& painter);
    // What the glow grows from: the world (sprites, particles, world labels)
    // and the interface's pictures shine; interface panels are drawn black,
    // so they hide the world's light beneath them, and interface text and
    // controls stay out of it, so they stay crisp. Given output pixels
    // `near`, only the drawables numbered [from, to) are drawn, and of them
    // not those whose measured pixels lie wholly outside `near` (the glow's
    // painter draws at its own scale, not the record's).
    void DrawGlowSource(const SdlPainter& painter, const SDL_Rect* near = nullptr, std::size_t from = 0,
                        std::size_t to = SIZE_MAX);

private:
    void DrawSprite(const SdlPainter& painter, const SpriteRenderer& sprite, const ScreenLayout::Placement& at);
    Kind KindOf(const Component& c);
    static Kind KindByCasts(const Component& c);
    // The screen's shown objects that draw, and their drawables, in draw order.
    void Walk();
    void DrawAll(const SdlPainter& painter);
    void DrawComponent(const SdlPainter& painter, const GameObject& object, const Component& c, Kind kind,
                       const ScreenLayout::Placement& at);
    // `shown` is the colour as the player sees it: a disabled button's is dimmed.
    void DrawImage(const SdlPainter& painter, const Image& image, Rgba shown, const ScreenLayout::Placement& at);
    void DrawLabel(const SdlPainter& painter, const TextLabel& label, Rgba shown, const ScreenLayout::Placement& at);
    void DrawSlider(const SdlPainter& painter, const Slider& slider, const ScreenRect& rect);
    void DrawScrollbar(const SdlPainter& painter, const Scrollbar& bar, const ScreenRect& rect);
    // The bar's handle as a share of the bar: its scroll view's view over its content.
    float HandleLength(const Scrollbar& bar);
    void DrawBurst(const SdlPainter& painter, const ParticleEffect& effect, const ScreenRect& rect);
    void Bar(const SdlPainter& painter, const ScreenRect& rect, Rgba color);
    Rgba Shine(Rgba color) const;

    Scene* scene_;
    ScreenSize screen_;
    ScreenLayout space_;
    SdlPictures* pictures_;
    SdlText* text_;
    Kinds* kinds_;
    double now_;
    bool glowSource_ = false;
    // While drawing the glow source near some pixels: those, and the drawables drawn.
    const SDL_Rect* glowNear_ = nullptr;
    std::size_t glowFrom_ = 0;
    std::size_t glowTo_ = SIZE_MAX;
    std::map<const Scrollbar*, float> handleLengths_;  // of the scroll views' bars, as a share of the bar
    bool handleLengthsKnown_ = false;
    struct Shown {
        GameObject* object;
        ScreenLayout::Placement at;
    };
    std::vector<Shown> shown_;  // the walk of the first pass: the objects that draw, in draw order
    struct Drawable {
        std::size_t shown;  // its object's, in shown_
        const Component* component;
        Kind kind;
    };
    std::vector<Drawable> drawables_;  // every pass draws these, or those of them it needs
    std::vector<SDL_Rect> covered_;  // what each drawable of the measuring pass covers, in draw order
    std::size_t from_ = 0;
    std::size_t to_ = SIZE_MAX;
    bool measured_ = false;
    bool walked_ = false;
};

}  // namespace lumora
