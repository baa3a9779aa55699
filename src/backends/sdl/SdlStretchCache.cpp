/*
 * Keeps stretched textures for reuse within a pixel budget, dropping the least recently used
 * first. Find looks a key up, Wanted tells a repeated request from a first one, and Keep takes a
 * texture over. Hits and insertions stamp entries from one rising counter, which sets the eviction
 * order.
 */
#include "backends/sdl/SdlStretchCache.h"

#include <algorithm>

namespace lumora {

namespace {

bool Same(const SdlStretchCache::Key& a, const SdlStretchCache::Key& b) {
    return a.texture == b.texture && a.serial == b.serial && SDL_RectEquals(&a.source, &b.source) &&
           a.size.x == b.size.x && a.size.y == b.size.y;
}

}  // namespace

// A 100 by 50 stretch counts as 10000.
std::size_t SdlStretchCache::Pixels(const Key& key) {
    // The stretch and room for its tinted copy.
    return 2 * static_cast<std::size_t>(key.size.x) * static_cast<std::size_t>(key.size.y);
}

SdlStretchCache::Kept* SdlStretchCache::Find(const Key& key) {
    for (Entry& entry : entries_) {
        if (!Same(entry.key, key)) continue;
        entry.lastUse = ++uses_;
        return &entry.kept;
    }
    return nullptr;
}

bool SdlStretchCache::Wanted(const Key& key) {
    if (Pixels(key) > kMaxPixels) return false;
    const auto end = askedOnce_.end();
    const auto asked = std::find_if(askedOnce_.begin(), end, [&](const Key& k) { return Same(k, key); });
    // A repeat frees its slot, so the next ask for that key counts as a first again.
    if (asked != end) {
        *asked = Key{};
        return true;
    }
    askedOnce_[nextAsked_] = key;
    nextAsked_ = (nextAsked_ + 1) % kAskedOnce;
    return false;
}

SdlStretchCache::Kept* SdlStretchCache::Keep(const Key& key, SdlHandle<SDL_Texture>& scratch, StretchShape shape) {
    const std::size_t pixels = Pixels(key);
    // On refusal the caller still owns scratch.
    if (!scratch || pixels > kMaxPixels) return nullptr;
    // Ends before entries_ runs empty, since pixels_ is their sum and the newcomer alone fits.
    while (pixels_ + pixels > kMaxPixels) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        pixels_ -= Pixels(oldest->key);
        entries_.erase(oldest);
    }
    pixels_ += pixels;
    entries_.push_back({key, {std::move(scratch), std::move(shape), nullptr, {}}, ++uses_});
    return &entries_.back().kept;
}

void SdlStretchCache::Clear() {
    entries_.clear();
    askedOnce_.fill(Key{});
    pixels_ = 0;
}

}  // namespace lumora
