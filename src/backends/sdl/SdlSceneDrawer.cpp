#include "backends/sdl/SdlSceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>

#include "engine/media/ParticleEffect.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/ParticleBurst.h"
#include "backends/sdl/SdlPictures.h"
#include "backends/sdl/SdlText.h"
#include "engine/widgets/SliderGeometry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {

namespace {

// The widgets' own colours: a quiet track, a bright fill and a white knob.
constexpr Rgba kTrack{1, 1, 1, 0.16f};
constexpr Rgba kFill{0.36f, 0.80f, 1.0f, 1};
constexpr Rgba kKnob{1, 1, 1, 1};
constexpr Rgba kKnobShadow{0, 0, 0, 0.35f};
constexpr Rgba kScrollHandle{1, 1, 1, 0.40f};
constexpr float kTrackThickness = 0.32f;  // of the slider's height
constexpr float kKnobSize = 0.86f;        // of the slider's height
constexpr float kScrollHandleLength = 0.22f;
constexpr float kPanelCorner = 26;  // reference pixels
constexpr float kHaloSize = 3.2f;   // a spark's soft halo, in core sizes
constexpr float kSparkWhite = 0.45f;

bool Drawn(const Graphic& g) { return g.enabled && g.enabledGraphic && g.color.a > 0; }

// A button that cannot be pressed shows its plate and caption at this share.
constexpr float kDisabledShare = 0.35f;

// A plate and its caption share one object (a button, a switch's half).
// The plate fades with its caption (a choice not taken, a blink), so a
// dimmed caption never sits on a bright plate; a button whose caption takes
// no touches shows both dimmed.
Rgba AsShown(const GameObject& object, const Graphic& graphic) {
    const Button* button = ScreenLayout::Find<Button>(object);
    const bool disabled = button && (!button->interactable || (button->target && !button->target->touchable));
    const float cap = disabled ? kDisabledShare : 1.0f;
    Rgba color = graphic.color;
    if (ScreenLayout::As<Image>(graphic)) {
        if (const TextLabel* caption = ScreenLayout::Find<TextLabel>(object)) color.a *= std::min(caption->color.a, cap);
    } else if (ScreenLayout::As<TextLabel>(graphic)) {
        color.a = std::min(color.a, cap);
    }
    return color;
}

Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// A spark's core is its colour gone part of the way to white, as hot light looks.
Rgba Whitened(Rgba c) {
    return {c.r + (1 - c.r) * kSparkWhite, c.g + (1 - c.g) * kSparkWhite, c.b + (1 - c.b) * kSparkWhite, c.a};
}

// Squared colours keep the bright parts of the glow's source and let the
// dim ones fall away, as a bloom's threshold would.
Rgba Squared(Rgba c) { return {c.r * c.r, c.g * c.g, c.b * c.b, c.a}; }

}  // namespace

SdlSceneDrawer::SdlSceneDrawer(Scene& scene, ScreenSize screen, SdlPictures& pictures, SdlText& text, Kinds& kinds)
    : scene_(&scene), screen_(screen), space_(scene, screen), pictures_(&pictures), text_(&text), kinds_(&kinds),
      now_(scene.engine().time()) {}

float SdlSceneDrawer::HandleLength(const Scrollbar& bar) {
    // Sought only once a bar is drawn: most screens have none, and a walk
    // over every component each frame costs a resting game more than its drawing.
    if (!handleLengthsKnown_) {
        scene_->ForEachComponent([&](Component& c) {
            auto* view = ScreenLayout::As<ScrollView>(c);
            if (!view || !view->scrollbar || view->contentHeight <= 0) return;
            handleLengths_[view->scrollbar.get()] = std::clamp(view->viewHeight / view->contentHeight, 0.1f, 1.0f);
        });
        handleLengthsKnown_ = true;
    }
    const auto known = handleLengths_.find(&bar);
    return known == handleLengths_.end() ? kScrollHandleLength : known->second;
}

void SdlSceneDrawer::Reserve(Sizes sizes) {
    shown_.reserve(sizes.objects);
    drawables_.reserve(sizes.drawables);
    covered_.reserve(sizes.drawables);
}

void SdlSceneDrawer::Draw(const SdlPainter& painter) {
    glowSource_ = false;
    DrawAll(painter);
}

void SdlSceneDrawer::DrawGlowSource(const SdlPainter& painter, const SDL_Rect* near, std::size_t from,
                                    std::size_t to) {
    glowSource_ = true;
    glowNear_ = near;
    glowFrom_ = from;
    glowTo_ = to;
    DrawAll(painter);
    glowSource_ = false;
    glowNear_ = nullptr;
}

void SdlSceneDrawer::Walk() {
    space_.ForEachShown([&](GameObject& object, const ScreenLayout::Placement& at) {
        bool listed = false;
        for (const auto& c : object.components()) {
            if (!c->enabled) continue;
            // A screen's components are mostly behaviours and rectangles:
            // only a kind that draws is a drawable, with an item of the record.
            const Kind kind = KindOf(*c);
            if (kind == Kind::None) continue;
            if (!listed) shown_.push_back({&object, at});
            listed = true;
            drawables_.push_back({shown_.size() - 1, c.get(), kind});
        }
    });
}

void SdlSceneDrawer::DrawAll(const SdlPainter& painter) {
    if (!walked_) {
        Walk();
        walked_ = true;
    }
    const SdlDrawRecord* record = painter.record();
    const bool measuring = record && !measured_;
    // Glow sources are drawn at another scale than the record's: they
    // leave out only what lies far from the pixels they are drawn for.
    const bool leaveOut = measured_ && !glowSource_;
    const bool leaveOutFar = measured_ && glowSource_ && glowNear_;
    std::size_t from = 0;
    std::size_t to = drawables_.size();
    if (leaveOut) {
        from = from_;
        to = std::min(to_, to);
    } else if (leaveOutFar) {
        from = glowFrom_;
        to = std::min(glowTo_, to);
    }
    std::optional<ScreenRect> clip;
    for (std::size_t index = from; index < to; ++index) {
        const bool covers = index < covered_.size();
        if (leaveOut && covers && painter.Misses(covered_[index])) continue;
        // A drawable that covers no output pixel at all is drawn for the
        // glow: at a small scale its clip may still let a pixel through.
        if (leaveOutFar && covers && !SDL_RectEmpty(&covered_[index]) &&
            !SDL_HasIntersection(&covered_[index], glowNear_)) {
            continue;
        }
        const Drawable& drawable = drawables_[index];
        const Shown& shown = shown_[drawable.shown];
        if (clip != shown.at.clip) {
            clip = shown.at.clip;
            painter.Clip(shown.at.clip);
        }
        painter.Begin(drawable.component);
        DrawComponent(painter, *shown.object, *drawable.component, drawable.kind, shown.at);
        if (measuring) covered_.push_back(record->items().back().bounds);
    }
    measured_ = measured_ || measuring;
}

SdlSceneDrawer::Kind SdlSceneDrawer::KindOf(const Component& c) {
    return kinds_->Of(typeid(c), [&] { return KindByCasts(c); });
}

SdlSceneDrawer::Kind SdlSceneDrawer::KindByCasts(const Component& c) {
    if (ScreenLayout::As<SpriteRenderer>(c)) return Kind::Sprite;
    if (ScreenLayout::As<Image>(c)) return Kind::Image;
    if (ScreenLayout::As<ParticleEffect>(c)) return Kind::Burst;
    if (ScreenLayout::As<TextLabel>(c)) return Kind::Label;
    if (ScreenLayout::As<Slider>(c)) return Kind::Slider;
    if (ScreenLayout::As<Scrollbar>(c)) return Kind::Scrollbar;
    return Kind::None;
}

void SdlSceneDrawer::DrawComponent(const SdlPainter& painter, const GameObject& object, const Component& c, Kind kind,
                                   const ScreenLayout::Placement& at) {
    // Of the interface only its pictures shine (see DrawGlowSource).
    if (glowSource_ && !at.inWorld && kind != Kind::Sprite && kind != Kind::Image && kind != Kind::Burst) return;
    switch (kind) {
        case Kind::Sprite: return DrawSprite(painter, static_cast<const SpriteRenderer&>(c), at);
        case Kind::Image: {
            const auto& image = static_cast<const Image&>(c);
            return DrawImage(painter, image, AsShown(object, image), at);
        }
        case Kind::Burst: return DrawBurst(painter, static_cast<const ParticleEffect&>(c), at.rect);
        case Kind::Label: {
            const auto& label = static_cast<const TextLabel&>(c);
            return DrawLabel(painter, label, AsShown(object, label), at);
        }
        case Kind::Slider: return DrawSlider(painter, static_cast<const Slider&>(c), at.rect);
        case Kind::Scrollbar: return DrawScrollbar(painter, static_cast<const Scrollbar&>(c), at.rect);
        case Kind::None: return;
    }
}

Rgba SdlSceneDrawer::Shine(Rgba color) const { return glowSource_ ? Squared(color) : color; }

void SdlSceneDrawer::DrawSprite(const SdlPainter& painter, const SpriteRenderer& sprite,
                                const ScreenLayout::Placement& at) {
    if (!sprite.visible || sprite.color.a <= 0) return;
    const std::string& name = sprite.sprite.name;
    const SdlPicture picture = name.empty() ? pictures_->RoundedSquare() : pictures_->Get(name);
    painter.Picture(picture, at.rect, Shine(sprite.color));
}

void SdlSceneDrawer::DrawImage(const SdlPainter& painter, const Image& image, Rgba shown,
                               const ScreenLayout::Placement& at) {
    if (!Drawn(image)) return;
    const ScreenRect& rect = at.rect;
    if (!image.sprite.empty() && image.sprite != "panel") {
        painter.Picture(pictures_->Get(image.sprite), rect, Shine(shown));
        return;
    }
    const Rgba color = glowSource_ && !at.inWorld ? Rgba{0, 0, 0, shown.a} : Shine(shown);
    // A band across the whole screen (a backdrop, a top bar) reads best with
    // square ends; anything smaller is a rounded panel.
    if (rect.x <= 0 && rect.x + rect.width >= static_cast<float>(screen_.width)) {
        painter.SolidRect(rect, color);
        return;
    }
    painter.NineSlice(pictures_->Panel(), pictures_->PanelBorder(), rect, kPanelCorner, color);
}

void SdlSceneDrawer::DrawLabel(const SdlPainter& painter, const TextLabel& label, Rgba shown,
                               const ScreenLayout::Placement& at) {
    if (!Drawn(label) || label.text.empty()) return;
    const float scale = painter.textScale();
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * scale));
    // A world label (a tile's score) is centred on its object and may spill
    // over its cell; an interface label wraps within its rectangle.
    const int wrap = at.inWorld ? 0 : std::max(static_cast<int>(std::floor(at.rect.width * scale)), 1);
    const SdlText::Block block = text_->Get(label.text, pixelSize, label.bold, label.align, wrap);
    painter.Text(block, at.rect, label.align, Shine(shown));
}

void SdlSceneDrawer::Bar(const SdlPainter& painter, const ScreenRect& rect, Rgba color) {
    painter.NineSlice(pictures_->RoundedSquare(), SdlPictures::BorderOf(pictures_->RoundedSquare()), rect,
                      std::min(rect.width, rect.height) / 2, color);
}

void SdlSceneDrawer::DrawSlider(const SdlPainter& painter, const Slider& slider, const ScreenRect& rect) {
    const float range = slider.maxValue - slider.minValue;
    const float fraction = range != 0 ? (slider.value() - slider.minValue) / range : 0;
    const float thickness = rect.height * kTrackThickness;
    const float top = rect.y + (rect.height - thickness) / 2;
    const float start = SliderGeometry::TravelStart(rect);
    const float knobX = SliderGeometry::KnobX(rect, fraction);
    const float end = start + SliderGeometry::TravelLength(rect);
    Bar(painter, {start - thickness / 2, top, end - start + thickness, thickness}, kTrack);
    Bar(painter, {start - thickness / 2, top, knobX - start + thickness, thickness}, kFill);
    const float knob = rect.height * kKnobSize;
    const float cy = rect.y + rect.height / 2;
    const float shadowDrop = knob * 0.06f;
    painter.Fill(pictures_->Disc(), {knobX - knob / 2, cy - knob / 2 + shadowDrop, knob, knob}, kKnobShadow);
    painter.Fill(pictures_->Disc(), {knobX - knob / 2, cy - knob / 2, knob, knob}, kKnob);
}

void SdlSceneDrawer::DrawScrollbar(const SdlPainter& painter, const Scrollbar& bar, const ScreenRect& rect) {
    const float length = rect.height * HandleLength(bar);
    const float y = rect.y + (1 - bar.value()) * (rect.height - length);
    Bar(painter, rect, kTrack);
    Bar(painter, {rect.x, y, rect.width, length}, kScrollHandle);
}

void SdlSceneDrawer::DrawBurst(const SdlPainter& painter, const ParticleEffect& effect, const ScreenRect& rect) {
    const double age = now_ - effect.startedAt();
    if (!ParticleBurst::IsRunning(age, effect.duration)) return;
    const float cell = std::min(rect.width, rect.height);
    const float cx = rect.x + rect.width / 2;
    const float cy = rect.y + rect.height / 2;
    const Rgba color = Shine(effect.startColor);
    const Rgba core = Shine(Whitened(effect.startColor));
    for (int i = 0; i < ParticleBurst::kCount; ++i) {
        const ParticleBurst::Particle p = ParticleBurst::At(i, effect.playCount(), age, effect.duration);
        const Vec2 at{cx + p.offset.x * cell, cy + p.offset.y * cell};
        const float halo = p.size * cell * kHaloSize;
        const float size = p.size * cell;
        painter.Fill(pictures_->SoftDot(), {at.x - halo / 2, at.y - halo / 2, halo, halo}, WithAlpha(color, p.alpha),
                     SdlPainter::Stretch::Passing);
        painter.Fill(pictures_->Disc(), {at.x - size / 2, at.y - size / 2, size, size}, WithAlpha(core, p.alpha),
                     SdlPainter::Stretch::Passing);
    }
}

}  // namespace lumora
