#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/StretchShape.h"

namespace lumora {

// Pictures stretched once and kept (see SdlPainter::ExactClips): a board
// tile is drawn at one size frame after frame, in part after part, and
// stretching it afresh each time was most of a partial frame's work. A
// stretch depends only on the picture's pixels and the size, so a kept one
// gives the very same pixels. A stretch is kept from its second asking on,
// so that a size asked for once (a tile growing in) does not push the
// others out, and the least recently used go first once kMaxPixels are kept.
// Each keeps its shape and, once asked for, a copy tinted in one colour
// (see StretchShape); the bound counts the tinted copy in.
class SdlStretchCache {
public:
    // About twenty board tiles at the window's usual size, each with its
    // tinted copy: 512 KB.
    static constexpr std::size_t kMaxPixels = 128 << 10;

    struct Key {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;  // of a text block; its texture's address may be reused
        SDL_Rect source{0, 0, 0, 0};
        SDL_Point size{0, 0};
    };

    struct Kept {
        SdlHandle<SDL_Texture> stretched;
        StretchShape shape;
        SdlHandle<SDL_Texture> tinted;  // the stretch's colours times `tint`, unblended
        SDL_Color tint{255, 255, 255, 255};
    };

    // What is kept under `key`, or null; valid until the next Keep or Clear.
    Kept* Find(const Key& key);
    // Whether a stretch under `key`, not kept yet, should be: it fits and
    // was asked for recently. Counts as an asking.
    bool Wanted(const Key& key);
    // Keeps `stretched` and its shape under `key` if it fits, and returns
    // the kept one (valid until the next Keep or Clear); null when not kept,
    // `scratch` left holding it.
    Kept* Keep(const Key& key, SdlHandle<SDL_Texture>& scratch, StretchShape shape);
    // After the pictures or texts are made again.
    void Clear();
    std::size_t kept() const { return entries_.size(); }

private:
    struct Entry {
        Key key;
        Kept kept;
        std::uint64_t lastUse = 0;
    };
    static std::size_t Pixels(const Key& key);
    // Keys asked for once lately, oldest overwritten first.
    static constexpr std::size_t kAskedOnce = 64;

    std::array<Key, kAskedOnce> askedOnce_{};
    std::size_t nextAsked_ = 0;

    std::vector<Entry> entries_;
    std::size_t pixels_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace lumora
