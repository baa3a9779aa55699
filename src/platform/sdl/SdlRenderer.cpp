/*
 * Composes a frame from the scene, its glow, an advertising banner and a fading notice, and
 * presents it only when something visible has changed. Draw fits the letterbox to the output,
 * hashes what the frame depends on and stops if the hash equals that of the last presented frame.
 * Otherwise DrawFrame paints the layers from back to front, a requested capture is read back, and
 * the frame is presented. Layout is in reference pixels, while text blocks are measured in output
 * pixels and divided by the scale to join it.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/HitTest.h"
#include "platform/Log.h"
#include "platform/media/GlowVolume.h"
#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlNotice.h"
#include "platform/sdl/SdlSceneDrawer.h"

namespace lumora {

namespace {

constexpr SDL_Color kBars{5, 5, 9, 255};
constexpr Rgba kBackground{0.070f, 0.062f, 0.140f, 1};

// A phone banner is 50 dp high: about 150 reference pixels at 1080 wide.
constexpr float kBannerHeight = 150;
constexpr Rgba kBannerBack{0.045f, 0.040f, 0.105f, 1};
constexpr Rgba kBannerRule{1, 1, 1, 0.10f};
constexpr Rgba kBannerTitle{1, 1, 1, 0.96f};
constexpr Rgba kBannerTagline{0.78f, 0.80f, 1.0f, 0.66f};
constexpr Rgba kBannerBadge{1, 1, 1, 0.14f};
constexpr Rgba kBannerIconStandIn{0.36f, 0.62f, 1.0f, 1};

constexpr float kNoticeHeight = 96;
constexpr float kNoticeFontSize = 38;
constexpr Rgba kNoticeBack{0.10f, 0.10f, 0.17f, 0.94f};

// Opacity steps of a fading notice that count as a different frame.
constexpr float kOpacitySteps = 64;

// The result depends on the order of the values as well as on the values themselves. Unsigned
// arithmetic wraps, so overflow is harmless here.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ (value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2))) * 0x100000001B3ull;
}

Rgba Faded(Rgba c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

}  // namespace

// The folders argument has been moved from by the time the pictures and text are built, so they
// read folders_, which the class declares, and therefore initialises, ahead of them.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Folders folders, SdlNotice& notice, const SdlAds& ads,
                         const PlatformTexts& texts, Log& log)
    : renderer_(renderer), folders_(std::move(folders)), notice_(&notice), ads_(&ads), texts_(&texts), log_(&log),
      pictures_(renderer, folders_.pictures, log), text_(renderer, folders_.fonts, log), glow_(renderer) {}

void SdlRenderer::ReloadTextures() {
    pictures_ = SdlPictures(renderer_, folders_.pictures, *log_);
    text_ = SdlText(renderer_, folders_.fonts, *log_);
    glow_ = SdlGlow(renderer_);
    // The scene's signature does not change with new textures, so without this a screen at rest
    // would not be drawn again.
    Invalidate();
}

// The first active volume decides alone: if it is not global the weight is 0, whatever later
// volumes say. With no active volume it is 0 as well.
float SdlRenderer::GlowWeight(Scene& scene) {
    float weight = 0;
    bool found = false;
    scene.ForEachComponent([&](Component& c) {
        auto* volume = HitTest::As<GlowVolume>(c);
        if (found || !volume || !volume->IsActive()) return;
        found = true;
        weight = volume->isGlobal ? std::clamp(volume->weight, 0.0f, 1.0f) : 0;
    });
    return weight;
}

void SdlRenderer::CaptureNextFrame(std::filesystem::path file) {
    captureFile_ = std::move(file);
    // Drops the result of an earlier capture, so captured() stays empty until the new one has been
    // tried.
    captured_.reset();
}

// Whatever can alter the picture must be mixed in here; a change left out would not reach the
// screen until something else changed. It reads letterbox_, which Draw has to update first.
std::uint64_t SdlRenderer::FrameSignature(std::uint64_t sceneSignature, float glow, float noticeOpacity) const {
    std::uint64_t h = Mix(sceneSignature, static_cast<std::uint64_t>(letterbox_.outputWidth()));
    h = Mix(h, static_cast<std::uint64_t>(letterbox_.outputHeight()));
    h = Mix(h, static_cast<std::uint64_t>(std::lround(glow * 4096)));
    // Opacities 0.500 and 0.505 both round to step 32 and count as the same frame.
    h = Mix(h, static_cast<std::uint64_t>(std::lround(noticeOpacity * kOpacitySteps)));
    h = Mix(h, std::hash<std::string>{}(notice_->text()));
    h = Mix(h, std::hash<std::string>{}(texts_->bannerTitle + texts_->bannerTagline + texts_->bannerAd));
    return Mix(h, ads_->bannerShown() ? 1 : 0);
}

void SdlRenderer::Draw(Scene& scene) {
    // Cleared first, so that each early return reports that nothing was presented.
    presentedLast_ = false;
    if (hidden_) return;
    int width = 0;
    int height = 0;
    // Asked on each call, so a resized output changes the letterbox and with it the signature.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    letterbox_ = Letterbox(scene.engine().screen(), width, height);
    const float glow = GlowWeight(scene);
    const float notice = notice_->Opacity(scene.engine().time());
    SdlSceneDrawer drawer(scene, scene.engine().screen(), pictures_, text_);
    const std::uint64_t signature = FrameSignature(drawer.Signature(), glow, notice);
    // A pending capture needs a freshly drawn frame, even of an unchanged scene.
    if (!captureFile_ && lastSignature_ == signature) return;
    DrawFrame(drawer, scene.engine().screen(), glow, notice);
    // Pixels must be read before presenting, after which the back buffer's contents are no longer
    // defined.
    if (captureFile_) SaveCapture();
    SDL_RenderPresent(renderer_);
    lastSignature_ = signature;
    presentedLast_ = true;
    ++framesPresented_;
}

void SdlRenderer::DrawFrame(SdlSceneDrawer& drawer, ScreenSize screen, float glow, float noticeOpacity) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    // The whole output takes the bar colour; what the game area does not cover later remains as
    // the letterbox bars.
    SDL_RenderClear(renderer_);

    const ScreenRect& area = letterbox_.area();
    const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
    const SdlPainter painter(renderer_, letterbox_.scale(), {area.x, area.y}, letterbox_.scale());
    painter.SolidRect({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}, kBackground);

    drawer.Draw(painter);
    if (glow > 0) {
        // Comes after the scene and before the banner and notice, which therefore add nothing to
        // the glow and are not covered by it.
        glow_.Apply(letterbox_, glow, [&](const SdlPainter& small) { drawer.DrawGlowSource(small); });
        // The glow pass draws into other targets, so the game area's clip is set again for what
        // follows.
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    if (ads_->bannerShown()) DrawBanner(painter);
    if (noticeOpacity > 0) DrawNotice(painter, noticeOpacity);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawBanner(const SdlPainter& painter) {
    const auto screen = letterbox_.reference();
    const float width = static_cast<float>(screen.width);
    const float top = static_cast<float>(screen.height) - kBannerHeight;
    painter.SolidRect({0, top, width, kBannerHeight}, kBannerBack);
    painter.SolidRect({0, top, width, 2}, kBannerRule);

    const float icon = 96;
    const float margin = (kBannerHeight - icon) / 2;
    // Without the icon a plain tile in the game's accent stands in for it.
    const SdlPicture picture = pictures_.Get("icon");
    // Get answers a missing icon with the rounded square, which is white and needs the tint; a
    // real icon keeps its own colours.
    const bool missing = picture == pictures_.RoundedSquare();
    painter.Picture(picture, {margin + 12, top + margin, icon, icon}, missing ? kBannerIconStandIn : Rgba{1, 1, 1, 1});

    const float scale = painter.textScale();
    // The mark's plate grows with the word, its right edge where it stands.
    const auto ad = FittedLine(texts_->bannerAd, 24, true, 160, scale);
    // The word's width is brought back to reference pixels and given 28 of room. At scale 0.5, 30
    // pixels make 60 + 28 = 88, while 20 make 68 and are raised to 76.
    const float badgeWidth = std::max(76.0f, static_cast<float>(ad.width) / scale + 28);
    const ScreenRect badge{width - 28 - badgeWidth, top + 16, badgeWidth, 40};
    painter.NineSlice(pictures_.RoundedSquare(), SdlPictures::BorderOf(pictures_.RoundedSquare()), badge, 12,
                      kBannerBadge);

    // The title shares its row with the mark; the tagline runs beneath it.
    const float textLeft = margin + 12 + icon + 32;
    // On a screen 1080 wide with the smallest badge, the badge starts at 976 and the text at 167,
    // leaving 976 - 24 - 167 = 785 for the title.
    const float titleWidth = badge.x - 24 - textLeft;
    const float taglineWidth = width - 28 - textLeft;
    const auto title = FittedLine(texts_->bannerTitle, 44, true, titleWidth, scale);
    painter.Text(title.texture, title.width, title.height, {textLeft, top + 22, titleWidth, 58}, TextAlign::Left,
                 kBannerTitle);
    const auto tagline = FittedLine(texts_->bannerTagline, 29, false, taglineWidth, scale);
    painter.Text(tagline.texture, tagline.width, tagline.height, {textLeft, top + 82, taglineWidth, 44},
                 TextAlign::Left, kBannerTagline);
    painter.Text(ad.texture, ad.width, ad.height, badge, TextAlign::Center, {1, 1, 1, 0.8f});
}

// Rasterises the line at the wanted size and, if it is too wide, once more at a size reduced in
// proportion. The block returned is in output pixels.
SdlText::Block SdlRenderer::FittedLine(const std::string& text, float size, bool bold, float width, float scale) {
    const int pixels = static_cast<int>(std::lround(size * scale));
    const SdlText::Block block = text_.Get(text, pixels, bold, TextAlign::Left, 0);
    const float room = width * scale;
    // An empty block is returned as it is, which also keeps the division below from meeting zero.
    if (static_cast<float>(block.width) <= room || block.width <= 0) return block;
    // Size 44 with 900 pixels of text in a room of 785 gives 38.4, cut down to 38 so that rounding
    // does not add width.
    const int smaller = static_cast<int>(static_cast<float>(pixels) * room / static_cast<float>(block.width));
    return text_.Get(text, std::max(smaller, 1), bold, TextAlign::Left, 0);
}

void SdlRenderer::DrawNotice(const SdlPainter& painter, float opacity) {
    const auto screen = letterbox_.reference();
    const float scale = painter.textScale();
    const auto text =
        text_.Get(notice_->text(), static_cast<int>(std::lround(kNoticeFontSize * scale)), false, TextAlign::Center, 0);
    // The pill follows its text with 112 to spare, but leaves at least 80 of the screen's width
    // free.
    const float width = std::min(static_cast<float>(text.width) / scale + 112, static_cast<float>(screen.width) - 80);
    // On a screen 1920 high the pill ends at 1800, or at 1650 when the banner is shown.
    const float bottom = static_cast<float>(screen.height) - (ads_->bannerShown() ? kBannerHeight : 0) - 120;
    const ScreenRect pill{(static_cast<float>(screen.width) - width) / 2, bottom - kNoticeHeight, width, kNoticeHeight};
    // A corner of half the height makes the ends fully round.
    painter.NineSlice(pictures_.RoundedSquare(), SdlPictures::BorderOf(pictures_.RoundedSquare()), pill,
                      kNoticeHeight / 2, Faded(kNoticeBack, opacity));
    painter.Text(text.texture, text.width, text.height, pill, TextAlign::Center, Faded({1, 1, 1, 1}, opacity));
}

void SdlRenderer::SaveCapture() {
    const std::filesystem::path file = *captureFile_;
    // Cleared before the attempt, so a failed capture is reported once and not repeated on each
    // frame; the path was copied out beforehand.
    captureFile_.reset();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const auto format = SDL_PIXELFORMAT_RGB24;
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, format));
    // The steps stop at the first failure. Rows are read with the surface's own pitch, since they
    // may be longer than three bytes per pixel.
    const bool ok = surface && SDL_RenderReadPixels(renderer_, nullptr, format, surface->pixels, surface->pitch) == 0 &&
                    IMG_SavePNG(surface.get(), file.string().c_str()) == 0;
    if (!ok) log_->Warning("RENDER", file.string() + ": " + SDL_GetError());
    captured_ = ok;
}

}  // namespace lumora
