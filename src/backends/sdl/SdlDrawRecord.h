#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL.h>

namespace lumora {

// What each drawable of a frame draws, measured without drawing it: a hash
// of every call it makes (texture, source, target, colour, clip) and the
// output pixels those calls can touch. Two frames' records side by side
// tell which pixels can differ, whatever the drawable is: a sprite, a
// label, a focus ring, a banner.
class SdlDrawRecord {
public:
    struct Item {
        const void* key = nullptr;  // the drawable
        std::uint64_t hash = 0;
        SDL_Rect bounds{0, 0, 0, 0};
    };

    // Calls from now on belong to `key`, drawn after the previous one.
    void Begin(const void* key);
    // Inline, so that a call's few fixed-size values are mixed in without a
    // loop or a call each: a frame measures hundreds of calls.
    void Add(const void* data, std::size_t bytes) {
        if (items_.empty()) Begin(nullptr);
        std::uint64_t& hash = items_.back().hash;
        const auto* b = static_cast<const unsigned char*>(data);
        // A word at a time; the last few bytes, with their count, make one more.
        for (; bytes >= 8; bytes -= 8, b += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, b, 8);
            hash = Mixed(hash ^ word);
        }
        std::uint64_t rest = bytes;
        for (std::size_t i = 0; i < bytes; ++i) rest |= static_cast<std::uint64_t>(b[i]) << (8 * (i + 1));
        hash = Mixed(hash ^ rest);
    }
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    // The pixels a call may touch, already cut to the clip in force.
    void Cover(const SDL_Rect& pixels);

    // Empty again, keeping its room for the next frame's items.
    void Clear() { items_.clear(); }
    const std::vector<Item>& items() const { return items_; }

private:
    // Murmur3's finaliser: a bijection that spreads every bit of a word over
    // all of them. A chain of them always tells apart calls that differ in one
    // word, and calls that differ in more all but by rare chance.
    static std::uint64_t Mixed(std::uint64_t x) {
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDull;
        x ^= x >> 33;
        x *= 0xC4CEB9FE1A85EC53ull;
        x ^= x >> 33;
        return x;
    }

    std::vector<Item> items_;
};

// The pixels that differ between two frames' records: the old and the new
// bounds of every drawable whose calls changed, appeared or went, merged
// into a few rectangles.
std::vector<SDL_Rect> ChangedPixels(const std::vector<SdlDrawRecord::Item>& before,
                                    const std::vector<SdlDrawRecord::Item>& after);

}  // namespace lumora
