#pragma once

#include <cstdint>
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
    void Add(const void* data, std::size_t bytes);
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
    std::vector<Item> items_;
};

// The pixels that differ between two frames' records: the old and the new
// bounds of every drawable whose calls changed, appeared or went, merged
// into a few rectangles.
std::vector<SDL_Rect> ChangedPixels(const std::vector<SdlDrawRecord::Item>& before,
                                    const std::vector<SdlDrawRecord::Item>& after);

}  // namespace lumora
