#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>

#include "backends/sdl/SdlHandle.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {

class Log;

// Text rasterised by SDL2_ttf in white, so that one texture serves every
// colour through the colour and alpha modulation. One font is opened per
// weight and set to each pixel size in turn: a font opened per size would
// hold its own copy of the face's tables, hinting and shaping data. Texts
// are kept per (text, size, weight, wrap width, alignment), the least
// recently used dropped beyond a count and a memory bound. A wrapped text
// is kept as its inked pixels only: interface labels wrap at their
// rectangle's width, most of it empty, and are drawn at the size they were
// rasterised for (the glow does not draw them).
class SdlText {
public:
    static constexpr std::size_t kMaxTexts = 256;
    // Texture memory for texts, in pixels (4 bytes each): 8 MB, several
    // times what the busiest screen shows at once.
    static constexpr std::size_t kMaxPixels = 2 << 20;

    struct Block {
        SDL_Texture* texture = nullptr;
        // The block's size as laid out: a wrapped text is as wide as its wrap.
        int width = 0;
        int height = 0;
        // Where within the block the texture lies, and its size: a wrapped
        // text keeps only its inked pixels, the rest of its width is empty.
        SDL_Rect ink{0, 0, 0, 0};
        // Unique to each text rasterised: a texture's address may be reused
        // by a later text once an old one is dropped.
        std::uint64_t serial = 0;
    };

    SdlText(SDL_Renderer* renderer, std::filesystem::path fontsFolder, Log& log);

    // `wrapWidth` 0 breaks lines only at line breaks.
    Block Get(const std::string& text, int pixelSize, bool bold, TextAlign align, int wrapWidth);
    std::size_t cachedTexts() const { return texts_.size(); }
    // Every text and font dropped: after a resize no text fits again.
    void DropAll();
    // How many texts were rasterised so far: a text found in the cache is not.
    std::size_t rendered() const { return rendered_; }

private:
    struct Cached {
        std::string key;
        SdlHandle<SDL_Texture> texture;
        Block block;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    Block Render(const std::string& text, int pixelSize, bool bold, TextAlign align, int wrapWidth,
                 SdlHandle<SDL_Texture>& texture);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    Log* log_;
    struct Face {
        SdlHandle<TTF_Font> font;
        int pixelSize = 0;
        bool failed = false;
    };
    Face fonts_[2];  // regular, bold
    std::list<Cached> texts_;  // most recently used first
    std::size_t pixels_ = 0;
    std::size_t rendered_ = 0;
    std::unordered_map<std::string, std::list<Cached>::iterator> index_;
};

}  // namespace lumora
