#include "backends/sdl/SdlDrawRecord.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace lumora {

namespace {

constexpr std::uint64_t kSeed = 0xCBF29CE484222325ull;

// More separate rectangles than this are drawn as their bounding box.
constexpr std::size_t kMostRectangles = 8;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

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
    const void* previous = items_.empty() ? nullptr : items_.back().key;
    items_.push_back({key, kSeed, {0, 0, 0, 0}});
    // What was drawn just before belongs to the state: a change of order
    // changes which of two overlapping drawables is on top.
    Add(previous);
}

void SdlDrawRecord::Cover(const SDL_Rect& pixels) {
    if (items_.empty()) Begin(nullptr);
    items_.back().bounds = Union(items_.back().bounds, pixels);
}

std::vector<SDL_Rect> ChangedPixels(const std::vector<SdlDrawRecord::Item>& before,
                                    const std::vector<SdlDrawRecord::Item>& after) {
    std::vector<SDL_Rect> changed;
    const auto add = [&](const SDL_Rect& r) {
        if (!Empty(r)) changed.push_back(r);
    };
    const auto compare = [&](const SdlDrawRecord::Item& was, const SdlDrawRecord::Item& item) {
        if (was.hash != item.hash || !SDL_RectEquals(&was.bounds, &item.bounds)) {
            add(was.bounds);
            add(item.bounds);
        }
    };
    // Most frames draw the same drawables in the same order: those are
    // compared in step, and only the rest are matched by key.
    std::size_t same = 0;
    while (same < before.size() && same < after.size() && before[same].key == after[same].key) {
        compare(before[same], after[same]);
        ++same;
    }
    if (same == before.size() && same == after.size()) return Merged(std::move(changed));
    std::unordered_map<const void*, const SdlDrawRecord::Item*> old;
    for (std::size_t i = same; i < before.size(); ++i) old[before[i].key] = &before[i];
    for (std::size_t i = same; i < after.size(); ++i) {
        const SdlDrawRecord::Item& item = after[i];
        const auto found = old.find(item.key);
        if (found == old.end()) {
            add(item.bounds);
            continue;
        }
        compare(*found->second, item);
        old.erase(found);
    }
    for (const auto& [key, item] : old) add(item->bounds);
    return Merged(std::move(changed));
}

}  // namespace lumora
