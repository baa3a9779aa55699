#include "backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/ScreenLayout.h"
#include "engine/Log.h"
#include "engine/media/GlowVolume.h"
#include "engine/media/PngFile.h"
#include "backends/sdl/SdlAds.h"
#include "backends/sdl/SdlNotice.h"
#include "backends/sdl/SdlSceneDrawer.h"
#include "backends/sdl/SdlTarget.h"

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
// At the top, over the panels' headings: the buttons a player reaches for
// after sharing (Back, the next link) are in the lower half.
constexpr float kNoticeTop = 150;
constexpr float kNoticeFontSize = 38;
constexpr Rgba kNoticeBack{0.10f, 0.10f, 0.17f, 0.94f};

// The background may fall short of the game area's edges by this many
// pixels, its rectangle cut to whole pixels.
constexpr int kBackgroundCut = 2;

// A frame that changes more than this share of the output is drawn whole.
constexpr long kMostPartShare = 60;  // per cent

// Keys of the drawables the renderer adds to the screen's own.
constexpr char kBackgroundKey = 0;
constexpr char kBannerKey = 0;
constexpr char kNoticeKey = 0;

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string(info.name) == "software";
}

SdlPictures::Upload UploadFor(SDL_Renderer* renderer) {
    return IsSoftware(renderer) ? SdlPictures::Upload::EachOnFirstUse : SdlPictures::Upload::Atlas;
}

Rgba Faded(Rgba c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Folders folders, SdlNotice& notice, const SdlAds& ads,
                         const PlatformTexts& texts, Log& log)
    : renderer_(renderer), folders_(std::move(folders)), notice_(&notice), ads_(&ads), texts_(&texts), log_(&log),
      pictures_(renderer, folders_.pictures, log, UploadFor(renderer)), text_(renderer, folders_.fonts, log),
      glow_(renderer, IsSoftware(renderer)), software_(IsSoftware(renderer)) {}

void SdlRenderer::ReloadTextures() {
    stretches_.Clear();
    part_.reset();
    unlitPart_.reset();
    frame_.reset();
    DropKept();
    pictures_ = SdlPictures(renderer_, folders_.pictures, *log_, UploadFor(renderer_));
    text_ = SdlText(renderer_, folders_.fonts, *log_);
    glow_ = SdlGlow(renderer_, software_);
    Invalidate();
}

float SdlRenderer::GlowWeight(Scene& scene) {
    const Component* found = scene.FirstComponentWhere([](const Component& c) {
        const auto* volume = ScreenLayout::As<GlowVolume>(c);
        return volume && volume->IsActive();
    });
    const auto* volume = found ? ScreenLayout::As<GlowVolume>(*found) : nullptr;
    return volume && volume->isGlobal ? std::clamp(volume->weight, 0.0f, 1.0f) : 0;
}

void SdlRenderer::CaptureNextFrame(std::filesystem::path file) {
    captureFile_ = std::move(file);
    captured_.reset();
}

SdlPainter SdlRenderer::FullPainter() {
    const ScreenRect& area = letterbox_.area();
    SdlPainter painter(renderer_, letterbox_.scale(), {area.x, area.y}, letterbox_.scale());
    // Drawn whole as a check, each picture is stretched afresh as SDL stretches it.
    painter.ExactClips(software_, partial_ ? &stretches_ : nullptr);
    return painter;
}

SDL_Rect SdlRenderer::AreaPixels() const {
    const ScreenRect& area = letterbox_.area();
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

void SdlRenderer::Draw(Scene& scene) {
    presentedLast_ = false;
    if (hidden_) return;
    const SDL_Point size = [&] {
        SDL_Point s{0, 0};
        SDL_GetRendererOutputSize(renderer_, &s.x, &s.y);
        return s;
    }();
    const ScreenSize screen = scene.engine().screen();
    letterbox_ = Letterbox(screen, size.x, size.y);
    const float glow = GlowWeight(scene);
    const float notice = notice_->Opacity(scene.engine().time());
    SdlSceneDrawer drawer(scene, screen, pictures_, text_, kinds_);
    drawer.Reserve(drawerSizes_);

    measured_.Clear();
    SdlPainter measuring = FullPainter();
    measuring.Measure(measured_);
    DrawScreen(drawer, measuring, screen, false, notice, {}, Layers::All);
    drawerSizes_ = drawer.sizes();

    if ((size.x != lastSize_.x || size.y != lastSize_.y) && lastSize_.x > 0) ForgetTheOldSize();
    const bool sameOutput = valid_ && size.x == lastSize_.x && size.y == lastSize_.y && glow == lastGlow_;
    std::vector<SDL_Rect> parts = sameOutput ? ChangedPixels(last_.items(), measured_.items()) : std::vector<SDL_Rect>{};
    if (sameOutput && parts.empty() && !captureFile_) {
        // The screen stands still: the part targets wait for no next part.
        part_.reset();
        unlitPart_.reset();
        DropKept();
        return;
    }
    const SDL_Rect whole{0, 0, size.x, size.y};
    std::vector<SDL_Rect> changed = parts;
    long drawn = 0;
    for (SDL_Rect& part : parts) {
        // The glow carries a change of light a little way around it.
        if (glow > 0) part = {part.x - SdlGlow::kReach, part.y - SdlGlow::kReach, part.w + 2 * SdlGlow::kReach,
                              part.h + 2 * SdlGlow::kReach};
        SDL_IntersectRect(&part, &whole, &part);
        drawn += Area(part);
    }
    if (!sameOutput || !partial_ || captureFile_ || drawn * 100 > Area(whole) * kMostPartShare) {
        parts = {whole};
        changed = parts;
        DropKept();
    }

    const bool wholeFrame = SDL_RectEquals(&parts.front(), &whole);
    // One slot is kept: several parts would take it from one another each frame.
    keepBeneath_ = parts.size() == 1 && !wholeFrame;
    const std::optional<SdlGlow::Beneath> shiningBeneath = glow > 0 ? ShiningBeneath(changed) : std::nullopt;
    const auto drawBright = [&](SdlPainter& small, const SdlGlow::BrightSpan& span) {
        // The small pictures are stretched once and kept, as the frame's own.
        small.ExactClips(software_, partial_ ? &stretches_ : nullptr);
        // The record's first drawable is the background, which does not shine.
        const auto drawerIndex = [](std::size_t record) { return record == SIZE_MAX ? SIZE_MAX : record - 1; };
        drawer.DrawGlowSource(small, span.near, span.from > 0 ? span.from - 1 : 0, drawerIndex(span.to));
    };
    const bool bloom =
        glow_.Make(letterbox_, glow, changed, parts, drawBright, shiningBeneath ? &*shiningBeneath : nullptr);
    // Around a change only the light moves: where the glow keeps the unlit
    // frame, the change alone is drawn anew and the ring around it relit.
    const bool relight = bloom && !wholeFrame && glow_.keepsUnlitFrame();
    if (relight) DrawUnlit(drawer, changed, screen);
    pixelsDrawnLast_ = 0;
    for (const SDL_Rect& part : parts) {
        if (part.w <= 0 || part.h <= 0) continue;
        DrawPart(drawer, part, screen, bloom, notice, relight ? Layers::Relit : Layers::All);
        pixelsDrawnLast_ += Area(part);
    }
    Present(parts);
    std::swap(last_, measured_);
    lastSize_ = size;
    lastGlow_ = glow;
    valid_ = true;
    presentedLast_ = true;
    ++framesPresented_;
}

void SdlRenderer::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    Invalidate();
    if (hidden) ForgetTheOldSize();
}

void SdlRenderer::ForgetTheOldSize() {
    // Texts and fonts are rasterised for one scale, the part target and the
    // glow's for one size: a long session of resizes must not pile them up.
    text_.DropAll();
    stretches_.Clear();
    part_.reset();
    unlitPart_.reset();
    frame_.reset();
    DropKept();
    glow_.Release();
#ifdef __GLIBC__
    // The freed blocks go back to the system rather than wait in the heap.
    malloc_trim(0);
#endif
}

void SdlRenderer::DrawUnlit(SdlSceneDrawer& drawer, const std::vector<SDL_Rect>& changed, ScreenSize screen) {
    const SDL_Rect whole{0, 0, letterbox_.outputWidth(), letterbox_.outputHeight()};
    for (SDL_Rect part : changed) {
        if (SDL_IntersectRect(&part, &whole, &part)) DrawPart(drawer, part, screen, false, 0, Layers::Unlit);
    }
}

void SdlRenderer::DropKept() {
    kept_.pixels.reset();
    kept_.items.clear();
    shining_ = {};
}

namespace {

bool SameItem(const SdlDrawRecord::Item& a, const SdlDrawRecord::Item& b) {
    return a.key == b.key && a.hash == b.hash && SDL_RectEquals(&a.bounds, &b.bounds);
}

bool SameItems(const std::vector<SdlDrawRecord::Item>& a, const std::vector<SdlDrawRecord::Item>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameItem);
}

}  // namespace

std::size_t SdlRenderer::FirstChangeWithin(const SDL_Rect& within, std::vector<SdlDrawRecord::Item>& beneath) const {
    // Beneath the first drawable there that changed since the last frame,
    // every pixel is what those beneath drew, again.
    const auto& now = measured_.items();
    const auto& was = last_.items();
    std::size_t first = 0;
    for (; first < now.size(); ++first) {
        if (!SDL_HasIntersection(&now[first].bounds, &within)) continue;
        if (first >= was.size() || !SameItem(now[first], was[first])) break;
        beneath.push_back(now[first]);
    }
    // The change must lie among the scene's drawables: after the background, before the banner.
    return first == 0 || first > drawerSizes_.drawables ? 0 : first;
}

std::optional<SdlGlow::Beneath> SdlRenderer::ShiningBeneath(const std::vector<SDL_Rect>& changed) {
    std::vector<SdlDrawRecord::Item> beneath;
    const SDL_Rect near = changed.size() == 1 ? SdlGlow::Near(changed.front()) : SDL_Rect{0, 0, 0, 0};
    const std::size_t first = software_ && keepBeneath_ && changed.size() == 1 ? FirstChangeWithin(near, beneath) : 0;
    if (first == 0) {
        shining_ = {};
        return std::nullopt;
    }
    const bool same = shining_.kept && SDL_RectEquals(&shining_.near, &near) && SameItems(beneath, shining_.items);
    shining_ = {near, std::move(beneath), true};
    return SdlGlow::Beneath{first, same};
}

bool SdlRenderer::DrawPartOverKept(SdlSceneDrawer& drawer, const SDL_Rect& part, ScreenSize screen,
                                   float noticeOpacity, Layers layers) {
    std::vector<SdlDrawRecord::Item> beneath;
    const std::size_t first = FirstChangeWithin(part, beneath);
    if (first == 0) return false;
    const bool kept = kept_.pixels && SDL_RectEquals(&kept_.part, &part) && SameItems(beneath, kept_.items);
    if (!kept) {
        SDL_Texture* pixels = SizedTarget(renderer_, kept_.pixels, part.w, part.h);
        if (!pixels) return false;
        DrawInto(pixels, nullptr, drawer, part, screen, noticeOpacity, Layers::All, {0, first});
        kept_.part = part;
        kept_.items = std::move(beneath);
    }
    // The unlit part goes to the glow's unlit frame alone, not to the output.
    SDL_Texture* target = SizedTarget(renderer_, layers == Layers::Unlit ? unlitPart_ : part_, part.w, part.h);
    if (!target) return false;
    DrawInto(target, kept_.pixels.get(), drawer, part, screen, noticeOpacity, layers, {first, Span::kEnd});
    if (layers == Layers::Unlit) return true;
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, target, nullptr, &part);
    return true;
}

void SdlRenderer::DrawInto(SDL_Texture* target, SDL_Texture* under, SdlSceneDrawer& drawer, const SDL_Rect& part,
                           ScreenSize screen, float noticeOpacity, Layers layers, Span span) {
    SDL_SetRenderTarget(renderer_, target);
    if (under) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(under, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, under, nullptr, nullptr);
    }
    SdlPainter painter = FullPainter();
    painter.DrawPart(part, true);
    if (span.from == 0 && !WellWithinArea(part)) painter.Flood(kBars);
    DrawScreen(drawer, painter, screen, false, noticeOpacity, {part, {part.x, part.y}}, layers, span);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::NothingOverTheScene(const SDL_Rect& part) const {
    // The banner's and the notice's drawables follow the scene's in the record.
    const auto& items = measured_.items();
    return std::none_of(items.begin() + static_cast<std::ptrdiff_t>(std::min(drawerSizes_.drawables + 1, items.size())),
                        items.end(), [&](const SdlDrawRecord::Item& item) { return SDL_HasIntersection(&item.bounds, &part); });
}

bool SdlRenderer::WellWithinArea(const SDL_Rect& part) const {
    // Well within the game area the opaque background covers every pixel;
    // its own rounding may leave the area's last pixels out, hence the margin.
    const SDL_Rect area = AreaPixels();
    const SDL_Rect wellWithin{area.x + kBackgroundCut, area.y + kBackgroundCut, area.w - 2 * kBackgroundCut,
                              area.h - 2 * kBackgroundCut};
    SDL_Rect inside{0, 0, 0, 0};
    return SDL_IntersectRect(&part, &wellWithin, &inside) && SDL_RectEquals(&inside, &part);
}

void SdlRenderer::DrawPart(SdlSceneDrawer& drawer, const SDL_Rect& part, ScreenSize screen, bool bloom,
                           float noticeOpacity, Layers layers) {
    const int width = letterbox_.outputWidth();
    const int height = letterbox_.outputHeight();
    // On the software renderer the output is a target of the whole output's
    // size already: a whole frame needs no copy of its own (nor its memory).
    const bool whole = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
    if (software_ && keepBeneath_ && !whole && !bloom && layers != Layers::Relit &&
        DrawPartOverKept(drawer, part, screen, noticeOpacity, layers)) {
        return;
    }
    // Where nothing lies over the light, a relit part is the unlit frame
    // lit and no more: the light goes straight to the output.
    if (software_ && !whole && layers == Layers::Relit && WellWithinArea(part) && NothingOverTheScene(part)) {
        SDL_SetRenderTarget(renderer_, nullptr);
        return glow_.Relight(part, {0, 0});
    }
    SDL_Texture* target = nullptr;
    if (!software_) target = SizedTarget(renderer_, frame_, width, height);
    // The unlit parts have a target of their own: each keeps its size from
    // frame to frame (a pulse's), and so its pictures' blits stay set up.
    else if (!whole) target = SizedTarget(renderer_, layers == Layers::Unlit ? unlitPart_ : part_, part.w, part.h);
    SDL_SetRenderTarget(renderer_, target);
    SdlPainter painter = FullPainter();
    // Without a target of its own a part is drawn straight into the output.
    const bool own = software_ && (target || whole);
    painter.DrawPart(part, own);
    // The bars, where the part reaches near the game area's edge (else
    // the background, or the kept frame relit, covers them).
    if (!WellWithinArea(part)) painter.Flood(kBars);
    DrawScreen(drawer, painter, screen, bloom, noticeOpacity, {part, own ? SDL_Point{part.x, part.y} : SDL_Point{0, 0}},
               layers);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (software_ && target && layers != Layers::Unlit) {
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, target, nullptr, &part);
    }
}

void SdlRenderer::Present(const std::vector<SDL_Rect>& parts) {
    if (frame_ && !software_) {
        SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    }
    if (captureFile_) SaveCapture();
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (software_ && window) {
        // Only the parts drawn go to the display.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window, parts.data(), static_cast<int>(parts.size()));
        return;
    }
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::DrawScreen(SdlSceneDrawer& drawer, const SdlPainter& painter, ScreenSize screen, bool bloom,
                             float noticeOpacity, const Part& part, Layers layers, Span span) {
    if (layers == Layers::Relit) {
        glow_.Relight(part.pixels, part.origin);
    } else {
        painter.Begin(&kBackgroundKey);
        painter.ClipPixels(AreaPixels());
        if (span.from == 0) {
            painter.SolidRect({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}, kBackground);
        }
        // The scene's drawables follow the background in the record.
        drawer.Only(std::max<std::size_t>(span.from, 1) - 1, span.to == Span::kEnd ? Span::kEnd : span.to - 1);
        drawer.Draw(painter);
        if (span.to != Span::kEnd) return;
        if (layers == Layers::Unlit) return glow_.KeepUnlit(part.pixels, part.origin);
        if (bloom) glow_.Add(part.pixels, part.origin);
    }
    painter.Begin(&kBannerKey);
    painter.ClipPixels(AreaPixels());
    if (ads_->bannerShown()) DrawBanner(painter);
    painter.Begin(&kNoticeKey);
    if (noticeOpacity > 0) DrawNotice(painter, noticeOpacity);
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
    const bool missing = picture == pictures_.RoundedSquare();
    painter.Picture(picture, {margin + 12, top + margin, icon, icon}, missing ? kBannerIconStandIn : Rgba{1, 1, 1, 1});

    const float scale = painter.textScale();
    // The mark's plate grows with the word, its right edge where it stands.
    const auto ad = FittedLine(texts_->bannerAd, 24, true, 160, scale);
    const float badgeWidth = std::max(76.0f, static_cast<float>(ad.width) / scale + 28);
    const ScreenRect badge{width - 28 - badgeWidth, top + 16, badgeWidth, 40};
    painter.NineSlice(pictures_.RoundedSquare(), SdlPictures::BorderOf(pictures_.RoundedSquare()), badge, 12,
                      kBannerBadge);

    // The title shares its row with the mark; the tagline runs beneath it.
    const float textLeft = margin + 12 + icon + 32;
    const float titleWidth = badge.x - 24 - textLeft;
    const float taglineWidth = width - 28 - textLeft;
    const auto title = FittedLine(texts_->bannerTitle, 44, true, titleWidth, scale);
    painter.Text(title, {textLeft, top + 22, titleWidth, 58}, TextAlign::Left, kBannerTitle);
    const auto tagline = FittedLine(texts_->bannerTagline, 29, false, taglineWidth, scale);
    painter.Text(tagline, {textLeft, top + 82, taglineWidth, 44}, TextAlign::Left, kBannerTagline);
    painter.Text(ad, badge, TextAlign::Center, {1, 1, 1, 0.8f});
}

SdlText::Block SdlRenderer::FittedLine(const std::string& text, float size, bool bold, float width, float scale) {
    const int pixels = static_cast<int>(std::lround(size * scale));
    const SdlText::Block block = text_.Get(text, pixels, bold, TextAlign::Left, 0);
    const float room = width * scale;
    if (static_cast<float>(block.width) <= room || block.width <= 0) return block;
    const int smaller = static_cast<int>(static_cast<float>(pixels) * room / static_cast<float>(block.width));
    return text_.Get(text, std::max(smaller, 1), bold, TextAlign::Left, 0);
}

ScreenRect SdlRenderer::noticeBand() const {
    return {0, kNoticeTop, static_cast<float>(letterbox_.reference().width), kNoticeHeight};
}

void SdlRenderer::DrawNotice(const SdlPainter& painter, float opacity) {
    const auto screen = letterbox_.reference();
    const float scale = painter.textScale();
    const auto text =
        text_.Get(notice_->text(), static_cast<int>(std::lround(kNoticeFontSize * scale)), false, TextAlign::Center, 0);
    const float width = std::min(static_cast<float>(text.width) / scale + 112, static_cast<float>(screen.width) - 80);
    const ScreenRect band = noticeBand();
    const ScreenRect pill{(static_cast<float>(screen.width) - width) / 2, band.y, width, band.height};
    painter.NineSlice(pictures_.RoundedSquare(), SdlPictures::BorderOf(pictures_.RoundedSquare()), pill,
                      kNoticeHeight / 2, Faded(kNoticeBack, opacity));
    painter.Text(text, pill, TextAlign::Center, Faded({1, 1, 1, 1}, opacity));
}

void SdlRenderer::SaveCapture() {
    const std::filesystem::path file = *captureFile_;
    captureFile_.reset();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const auto format = SDL_PIXELFORMAT_RGB24;
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, format));
    if (!surface || SDL_RenderReadPixels(renderer_, nullptr, format, surface->pixels, surface->pitch) != 0) {
        log_->Warning("RENDER", file.string() + ": " + SDL_GetError());
        captured_ = false;
        return;
    }
    std::string error;
    captured_ = WriteRgbPng(file, width, height, static_cast<const std::uint8_t*>(surface->pixels), surface->pitch, error);
    if (!*captured_) log_->Warning("RENDER", file.string() + ": " + error);
}

}  // namespace lumora
