/*
 * Turns the PNG files of one folder and three computed shapes into pictures that share one texture
 * where they can. The constructor decodes and pads the files, gives oversized ones a texture of
 * their own, then passes the rest with the shapes to BuildAtlas for packing and upload. Afterwards
 * Get answers by name, tries a name it has not met once, and falls back to the rounded square.
 * Pictures hold plain texture pointers owned by atlas_ and ownTextures_, so they must not outlive
 * the set.
 */
#include "platform/sdl/SdlPictures.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <SDL_image.h>

#include "platform/Log.h"

namespace lumora {

namespace {

// Generated shapes are large enough to stay smooth on a big tile and small
// enough to cost nothing; their edges are anti-aliased by coverage.
constexpr int kShapeSize = 128;
// The rounded square's corner radius, as a fraction of its side.
constexpr float kCornerFraction = 0.22f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Measures how far the point lies beyond the inner square on which the corner circles are centred,
// so straight sides and corners share one formula. At size 128 the radius is 28.16: the point
// (0.5, 64) gives 28.16 - 27.66 + 0.5 = 1, while (0.5, 0.5) is 39.1 away and gives 0.
float RoundedSquareCoverage(float x, float y, float size) {
    const float radius = size * kCornerFraction;
    const float half = size / 2;
    const float dx = std::max(std::abs(x - half) - (half - radius), 0.0f);
    const float dy = std::max(std::abs(y - half) - (half - radius), 0.0f);
    return Clamp01(radius - std::sqrt(dx * dx + dy * dy) + 0.5f);
}

float DiscCoverage(float x, float y, float size) {
    const float half = size / 2;
    return Clamp01(half - std::hypot(x - half, y - half) + 0.5f);
}

// Falls off with the square of the distance left to the rim: 1 at the centre, 0.25 halfway out, 0
// at the rim and in the corners beyond it.
float SoftDotCoverage(float x, float y, float size) {
    const float d = Clamp01(std::hypot(x - size / 2, y - size / 2) / (size / 2));
    return (1 - d) * (1 - d);
}

void MakeSmooth(SDL_Texture* texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SdlHandle<SDL_Surface> NewSurface(int width, int height) {
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

SdlHandle<SDL_Surface> GenerateShape(float (*coverage)(float, float, float)) {
    SdlHandle<SDL_Surface> surface = NewSurface(kShapeSize, kShapeSize);
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int stride = surface->pitch / 4;
    for (int y = 0; y < kShapeSize; ++y) {
        for (int x = 0; x < kShapeSize; ++x) {
            // Coverage is sampled at pixel centres, hence the half, which keeps the shape
            // symmetrical.
            const float alpha = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, kShapeSize);
            // The colour stays white even where alpha is 0, so tinting gives the exact colour and
            // filtering brings no dark fringe to the edge. A coverage of 0.5 becomes 0x80FFFFFF.
            pixels[y * stride + x] = (static_cast<Uint32>(std::lround(alpha * 255)) << 24) | 0x00FFFFFFu;
        }
    }
    return surface;
}

// The picture with its edge pixels repeated `pad` times on every side.
SdlHandle<SDL_Surface> Padded(const SDL_Surface& picture, int pad) {
    // Both surfaces are read as 32-bit pixels, so the picture must already be in the format
    // NewSurface uses. With pad 2 and a width of 10, columns 0 to 2 of the result repeat source
    // column 0, and columns 11 to 13 repeat column 9.
    SdlHandle<SDL_Surface> padded = NewSurface(picture.w + 2 * pad, picture.h + 2 * pad);
    if (!padded) return nullptr;
    const auto* from = static_cast<const Uint32*>(picture.pixels);
    auto* to = static_cast<Uint32*>(padded->pixels);
    for (int y = 0; y < padded->h; ++y) {
        const int sy = std::clamp(y - pad, 0, picture.h - 1);
        for (int x = 0; x < padded->w; ++x) {
            const int sx = std::clamp(x - pad, 0, picture.w - 1);
            to[y * (padded->pitch / 4) + x] = from[sy * (picture.pitch / 4) + sx];
        }
    }
    return padded;
}

}  // namespace

// A picture on its way into the atlas: padded, with its place once packed.
struct SdlPictures::Pending {
    std::string name;
    bool shape = false;
    SdlHandle<SDL_Surface> padded;
    // Written by Pack through a pointer; it includes the padding.
    SDL_Rect at{};
};

namespace {

// Makes a converted copy and leaves the given surface with its owner; null in gives null out, so a
// failed decode can be passed straight through.
SdlHandle<SDL_Surface> ToArgb(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return SdlHandle<SDL_Surface>(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

// The rectangles placed on shelves `width` wide, in their order; the size taken.
SDL_Point Shelve(const std::vector<SDL_Rect*>& rects, int width) {
    SDL_Point shelf{0, 0};
    int shelfHeight = 0;
    int widest = 1;
    for (SDL_Rect* r : rects) {
        // A full shelf is closed and the next starts below its tallest picture.
        if (shelf.x + r->w > width) shelf = {0, shelf.y + shelfHeight}, shelfHeight = 0;
        r->x = shelf.x;
        r->y = shelf.y;
        shelf.x += r->w;
        shelfHeight = std::max(shelfHeight, r->h);
        widest = std::max(widest, shelf.x);
    }
    // At least 1 by 1 even with no rectangles, since a texture cannot have an empty side.
    return {widest, std::max(shelf.y + shelfHeight, 1)};
}

// Shelves, tallest pictures first, in the width that leaves the least
// room unused (every byte of the atlas is kept) with both sides within
// what any graphics driver takes.
SDL_Point Pack(std::vector<SDL_Rect*>& rects) {
    constexpr int kLargestSide = 2048;
    std::sort(rects.begin(), rects.end(), [](const SDL_Rect* a, const SDL_Rect* b) { return a->h > b->h; });
    int widest = 1;
    int inOneRow = 0;
    for (const SDL_Rect* r : rects) {
        widest = std::max(widest, r->w);
        inOneRow += r->w;
    }
    // One single row is the choice that stands if no width keeps both sides within the limit.
    int best = inOneRow;
    long bestArea = LONG_MAX;
    // For pictures of 100x50, 60x40 and 60x40, width 100 takes 100x130 = 13000 pixels, 120 takes
    // 120x90 = 10800 and 220 takes 220x50 = 11000, so 120 wins. On a tie the narrower width stays.
    for (int width = widest; width <= inOneRow; ++width) {
        const SDL_Point size = Shelve(rects, width);
        const long area = static_cast<long>(size.x) * size.y;
        if (size.x <= kLargestSide && size.y <= kLargestSide && area < bestArea) best = width, bestArea = area;
    }
    // Each trial overwrote the positions, so the best width is laid out once more.
    return Shelve(rects, best);
}

}  // namespace

SdlPictures::SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log)
    : renderer_(renderer), folder_(std::move(folder)), log_(&log) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and the shapes are still made.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same loading order on each run.
    std::sort(files.begin(), files.end());
    std::vector<Pending> pending;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        const SdlHandle<SDL_Surface> decoded(IMG_Load(file.string().c_str()));
        SdlHandle<SDL_Surface> argb = ToArgb(decoded.get());
        if (!argb) {
            log_->Warning("RENDER", file.string() + ": " + IMG_GetError());
            // The empty entry tells Get that this name has failed, so it is neither loaded nor
            // logged again.
            pictures_.emplace(name, SdlPicture{});
        } else if (argb->w > kLargestInAtlas || argb->h > kLargestInAtlas) {
            pictures_.emplace(name, OwnTexture(argb.get()));
        } else {
            pending.push_back({name, false, Padded(*argb, kPadding), {}});
        }
    }
    const auto shape = [&](const char* name, float (*coverage)(float, float, float)) {
        const SdlHandle<SDL_Surface> drawn = GenerateShape(coverage);
        pending.push_back({name, true, drawn ? Padded(*drawn, kPadding) : nullptr, {}});
    };
    shape("rounded square", RoundedSquareCoverage);
    shape("disc", DiscCoverage);
    shape("soft dot", SoftDotCoverage);
    BuildAtlas(pending);
}

void SdlPictures::BuildAtlas(std::vector<Pending>& pending) {
    std::vector<SDL_Rect*> rects;
    for (Pending& p : pending) {
        if (!p.padded) continue;
        p.at = {0, 0, p.padded->w, p.padded->h};
        // These pointers lead into the elements of `pending`, which must not grow or be reordered
        // until packing is done.
        rects.push_back(&p.at);
    }
    atlasSize_ = Pack(rects);
    atlas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, atlasSize_.x,
                                   atlasSize_.y));
    if (atlas_) MakeSmooth(atlas_.get());
    for (Pending& p : pending) {
        SdlPicture picture;
        if (p.padded) {
            // Only the part inside the padding is drawn; the repeated edge around it is uploaded
            // for the filter alone.
            const SDL_Rect inner{p.at.x + kPadding, p.at.y + kPadding, p.padded->w - 2 * kPadding,
                                 p.padded->h - 2 * kPadding};
            if (atlas_ && SDL_UpdateTexture(atlas_.get(), &p.at, p.padded->pixels, p.padded->pitch) == 0) {
                picture = {atlas_.get(), inner};
            } else {
                // Without an atlas each picture gets a texture of its own.
                const SdlHandle<SDL_Surface> alone(SDL_CreateRGBSurfaceWithFormat(0, inner.w, inner.h, 32,
                                                                                  SDL_PIXELFORMAT_ARGB8888));
                SDL_Rect from{kPadding, kPadding, inner.w, inner.h};
                if (alone) SDL_BlitSurface(p.padded.get(), &from, alone.get(), nullptr);
                picture = OwnTexture(alone.get());
            }
        }
        (p.shape ? shapes_ : pictures_).emplace(p.name, picture);
    }
}

SdlPicture SdlPictures::OwnTexture(SDL_Surface* surface) {
    if (!surface) return {};
    SdlHandle<SDL_Texture> own(SDL_CreateTextureFromSurface(renderer_, surface));
    if (!own) return {};
    MakeSmooth(own.get());
    // The vector may move its handles as it grows, but the texture pointer inside the returned
    // picture stays the same.
    ownTextures_.push_back(std::move(own));
    return {ownTextures_.back().get(), {0, 0, surface->w, surface->h}};
}

void SdlPictures::Add(const std::string& name, SDL_Surface& surface) {
    // Assignment replaces an entry already under this name, where emplace would keep the old one.
    pictures_[name] = OwnTexture(ToArgb(&surface).get());
}

SdlPicture SdlPictures::Load(const std::string& name) {
    const std::filesystem::path file = folder_.parent_path() / (name + ".png");
    const SdlHandle<SDL_Surface> surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        log_->Warning("RENDER", (folder_ / (name + ".png")).string() + ": " + IMG_GetError());
        return {};
    }
    return OwnTexture(ToArgb(surface.get()).get());
}

SdlPicture SdlPictures::Get(const std::string& name) {
    auto it = pictures_.find(name);
    // A failed load is stored too, as an empty picture, so the disk is tried once per name.
    if (it == pictures_.end()) it = pictures_.emplace(name, Load(name)).first;
    return it->second ? it->second : RoundedSquare();
}

SdlPicture SdlPictures::RoundedSquare() { return shapes_["rounded square"]; }
SdlPicture SdlPictures::Disc() { return shapes_["disc"]; }

SdlPicture SdlPictures::SoftDot() {
    // Get never reports a missing picture; receiving the rounded square is the sign that glow_dot
    // could not be had.
    if (const SdlPicture picture = Get("glow_dot"); picture != RoundedSquare()) return picture;
    return shapes_["soft dot"];
}

}  // namespace lumora
