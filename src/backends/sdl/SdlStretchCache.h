#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/sdl/SdlHandle.h"

namespace lumora {

// Pictures stretched once and kept (see SdlPainter::ExactClips): a board
// tile is drawn at one size frame after frame, in part after part, and
// stretching it afresh each time was most of a partial frame's work. A
// stretch depends only on the picture's pixels and the size, so a kept one
// gives the very same pixels. A stretch is kept from its second asking on,
// so that a size asked for once (a tile growing in) does not push the
// others out, and the least recently used go first once kMaxPixels are kept.
class SdlStretchCache {
public:
    // About twenty board tiles at the window's usual size: 256 KB.
    static constexpr std::size_t kMaxPixels = 64 << 10;

    struct Key {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;  // of a text block; its texture's address may be reused
        SDL_Rect source{0, 0, 0, 0};
        SDL_Point size{0, 0};
    };

    // The stretched picture kept under `key`, or null.
    SDL_Texture* Find(const Key& key);
    // Whether a stretch under `key`, not kept yet, should be: it fits and
    // was asked for recently. Counts as an asking.
    bool Wanted(const Key& key);
    // Keeps `stretched` under `key` if it fits; returns it either way, owned
    // by the cache or by `scratch` (left holding it when not kept).
    SDL_Texture* Keep(const Key& key, SdlHandle<SDL_Texture>& scratch);
    // After the pictures or texts are made again.
    void Clear();
    std::size_t kept() const { return entries_.size(); }

private:
    struct Entry {
        Key key;
        SdlHandle<SDL_Texture> stretched;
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
