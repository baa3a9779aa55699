/*
 * Turns strings into white SDL textures and keeps them for reuse. A request is looked up by a key
 * built from all its parameters; on a miss the text is rasterised with a font set to the wanted
 * size, trimmed if wrapped, uploaded and put at the front of a list, whose tail is then dropped
 * while the cache is over its bounds. The list, its index and the pixel total must change
 * together.
 */
#include "backends/sdl/SdlText.h"

#include <algorithm>

#include "engine/Log.h"

namespace lumora {

namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The smallest rectangle holding every pixel of the white text that is
// not wholly transparent; empty when none is.
SDL_Rect InkOf(const SDL_Surface& text) {
    // Starts inverted, so the first inked pixel sets both minima. Ink in columns 3 to 7 gives x =
    // 3 and a width of 7 + 1 - 3 = 5.
    SDL_Rect ink{text.w, text.h, 0, 0};
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < text.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(text.pixels) + y * text.pitch);
        for (int x = 0; x < text.w; ++x) {
            if ((row[x] & text.format->Amask) == 0) continue;
            ink.x = std::min(ink.x, x);
            right = std::max(right, x);
            ink.y = std::min(ink.y, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {ink.x, ink.y, right + 1 - ink.x, bottom + 1 - ink.y};
}

std::size_t TexturePixels(const SdlText::Block& block) {
    return block.texture ? static_cast<std::size_t>(block.ink.w) * static_cast<std::size_t>(block.ink.h) : 0;
}

// The text comes last, so slashes or digits inside it cannot be mistaken for the fields before it.
std::string KeyOf(const std::string& text, int pixelSize, bool bold, TextAlign align, int wrapWidth) {
    return std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + "/" +
           std::to_string(wrapWidth) + "/" + text;
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::filesystem::path fontsFolder, Log& log)
    : renderer_(renderer), folder_(std::move(fontsFolder)), log_(&log) {}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
    Face& font = fonts_[bold ? 1 : 0];
    // A face that failed to open is not tried again, so its warning is logged once; DropAll leaves
    // this flag set.
    if (font.failed) return nullptr;
    if (!font.font) {
        const std::filesystem::path file = folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        font.font.reset(TTF_OpenFont(file.string().c_str(), pixelSize));
        if (!font.font) {
            font.failed = true;
            log_->Warning("TEXT", file.string() + ": " + TTF_GetError());
            return nullptr;
        }
        TTF_SetFontHinting(font.font.get(), TTF_HINTING_LIGHT);
        font.pixelSize = pixelSize;
    }
    // A new size flushes the font's glyphs: texts come mostly a size at a time.
    if (pixelSize != font.pixelSize && TTF_SetFontSize(font.font.get(), pixelSize) == 0) font.pixelSize = pixelSize;
    // Null when the size could not be set: the font still has its old size, and the next call
    // tries again.
    return font.pixelSize == pixelSize ? font.font.get() : nullptr;
}

void SdlText::DropAll() {
    index_.clear();
    texts_.clear();
    pixels_ = 0;
    for (Face& font : fonts_) font.font.reset();
}

SdlText::Block SdlText::Get(const std::string& text, int pixelSize, bool bold, TextAlign align, int wrapWidth) {
    if (text.empty()) return {};
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const std::string key = KeyOf(text, pixelSize, bold, align, wrapWidth);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without invalidating the iterator held in the index.
        texts_.splice(texts_.begin(), texts_, it->second);
        return it->second->block;
    }
    // Counted before rendering because Render stamps this number on the block as its serial;
    // DropAll does not reset it, so serials do not repeat.
    ++rendered_;
    Cached cached{key, nullptr, {}};
    cached.block = Render(text, pixelSize, bold, align, wrapWidth, cached.texture);
    pixels_ += TexturePixels(cached.block);
    texts_.push_front(std::move(cached));
    index_[key] = texts_.begin();
    // The newest text stays even if it alone exceeds the pixel bound, as its block is returned
    // below.
    while (texts_.size() > 1 && (texts_.size() > kMaxTexts || pixels_ > kMaxPixels)) {
        const Block& oldest = texts_.back().block;
        pixels_ -= TexturePixels(oldest);
        index_.erase(texts_.back().key);
        texts_.pop_back();
    }
    return texts_.front().block;
}

SdlText::Block SdlText::Render(const std::string& text, int pixelSize, bool bold, TextAlign align, int wrapWidth,
                               SdlHandle<SDL_Texture>& texture) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    // Alignment is state of the shared font, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    const SDL_Color white{255, 255, 255, 255};
    SdlHandle<SDL_Surface> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0))));
    if (!surface) return {};
    const SDL_Rect ink = wrapWidth > 0 ? InkOf(*surface) : SDL_Rect{0, 0, surface->w, surface->h};
    // A wrapped text without ink, such as spaces, gets no texture but still reports its laid-out
    // size.
    if (ink.w <= 0 || ink.h <= 0) return {nullptr, surface->w, surface->h, ink, rendered_};
    // A view of the inked pixels, no copy of its own.
    const int bytes = surface->format->BytesPerPixel;
    // Keeps the full surface's pitch, so each row steps over the trimmed columns; `surface` must
    // outlive this view.
    SdlHandle<SDL_Surface> inked(SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(surface->pixels) + ink.y * surface->pitch + ink.x * bytes, ink.w, ink.h,
        surface->format->BitsPerPixel, surface->pitch, surface->format->format));
    if (!inked) return {};
    texture.reset(SDL_CreateTextureFromSurface(renderer_, inked.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {texture.get(), surface->w, surface->h, ink, rendered_};
}

}  // namespace lumora
