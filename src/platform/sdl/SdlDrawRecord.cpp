/*
 * Finds which pixels differ between two records of what was drawn. Begin opens an item for a
 * drawable, Add folds its state into a running hash and Cover widens its bounds; the latter two
 * act on the latest item and open one with a null key if there is none. ChangedPixels matches two
 * lists by key and merges the areas that differ into a few rectangles.
 */
#include "platform/sdl/SdlDrawRecord.h"

#include <algorithm>
#include <unordered_map>

namespace lumora {

namespace {

constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;
// More separate rectangles than this are drawn as their bounding box.
constexpr std::size_t kMostRectangles = 8;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// An empty rectangle adds nothing wherever it lies, so a union can start from all zeros without
// stretching to the origin.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Merges rectangles that overlap, or whose bounding box costs little more
// than the two apart, until none do.
std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const SDL_Rect both = Union(rects[i], rects[j]);
                // The box may cover up to one and a half times the two areas. Two 10x10 squares in
                // a row with a gap of 10 merge (300 against 200); with a gap of 11 they stay
                // apart. A grown box may now reach pairs already passed, so the scan restarts
                // after each merge.
                if (SDL_HasIntersection(&rects[i], &rects[j]) || Area(both) * 2 <= (Area(rects[i]) + Area(rects[j])) * 3) {
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
        }
    }
    if (rects.size() > kMostRectangles) {
        SDL_Rect all{0, 0, 0, 0};
        for (const SDL_Rect& r : rects) all = Union(all, r);
        rects = {all};
    }
    return rects;
}

}  // namespace

void SdlDrawRecord::Begin(const void* key) {
    // Read before the push, after which the last item is the new one.
    const void* previous = items_.empty() ? nullptr : items_.back().key;
    items_.push_back({key, kFnvOffset, {0, 0, 0, 0}});
    // What was drawn just before belongs to the state: a change of order
    // changes which of two overlapping drawables is on top.
    Add(previous);
}

void SdlDrawRecord::Add(const void* data, std::size_t bytes) {
    if (items_.empty()) Begin(nullptr);
    std::uint64_t& hash = items_.back().hash;
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ b[i]) * kFnvPrime;
}

void SdlDrawRecord::Cover(const SDL_Rect& pixels) {
    if (items_.empty()) Begin(nullptr);
    items_.back().bounds = Union(items_.back().bounds, pixels);
}

std::vector<SDL_Rect> ChangedPixels(const std::vector<SdlDrawRecord::Item>& before,
                                    const std::vector<SdlDrawRecord::Item>& after) {
    std::unordered_map<const void*, const SdlDrawRecord::Item*> old;
    for (const auto& item : before) old[item.key] = &item;
    std::vector<SDL_Rect> changed;
    const auto add = [&](const SDL_Rect& r) {
        if (!Empty(r)) changed.push_back(r);
    };
    for (const auto& item : after) {
        const auto found = old.find(item.key);
        if (found == old.end()) {
            add(item.bounds);
            continue;
        }
        const SdlDrawRecord::Item& was = *found->second;
        // Bounds are compared separately because Cover leaves the hash alone. A moved drawable
        // changes both the place it left and the place it now covers.
        if (was.hash != item.hash || !SDL_RectEquals(&was.bounds, &item.bounds)) {
            add(was.bounds);
            add(item.bounds);
        }
        old.erase(found);
    }
    // Matched items were erased above, so these are the drawables no longer drawn.
    for (const auto& [key, item] : old) add(item->bounds);
    return Merged(std::move(changed));
}

}  // namespace lumora
