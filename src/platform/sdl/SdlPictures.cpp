#include "platform/sdl/SdlPictures.h"

#include <algorithm>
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
            const float alpha = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, kShapeSize);
            pixels[y * stride + x] = (static_cast<Uint32>(std::lround(alpha * 255)) << 24) | 0x00FFFFFFu;
        }
    }
    return surface;
}

// The picture with its edge pixels repeated `pad` times on every side.
SdlHandle<SDL_Surface> Padded(const SDL_Surface& picture, int pad) {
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

SdlPictures::SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log)
    : renderer_(renderer), folder_(std::move(folder)), log_(&log) {}

bool SdlPictures::PlaceInAtlas(const SDL_Surface& picture, SDL_Rect& at) {
    if (!atlas_ && !atlasFailed_) {
        atlas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasWidth,
                                       kAtlasHeight));
        atlasFailed_ = !atlas_;
        if (atlas_) MakeSmooth(atlas_.get());
    }
    if (!atlas_ || picture.w > kLargestInAtlas + 2 * kPadding || picture.h > kLargestInAtlas + 2 * kPadding) {
        return false;
    }
    if (shelf_.x + picture.w > kAtlasWidth) {
        shelf_ = {0, shelf_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (shelf_.y + picture.h > kAtlasHeight) return false;
    at = {shelf_.x, shelf_.y, picture.w, picture.h};
    shelf_.x += picture.w;
    shelfHeight_ = std::max(shelfHeight_, picture.h);
    return SDL_UpdateTexture(atlas_.get(), &at, picture.pixels, picture.pitch) == 0;
}

SdlPicture SdlPictures::Place(SDL_Surface* surface) {
    if (!surface) return {};
    const SdlHandle<SDL_Surface> argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return {};
    SDL_Rect at{};
    if (const auto padded = Padded(*argb, kPadding); padded && PlaceInAtlas(*padded, at)) {
        return {atlas_.get(), {at.x + kPadding, at.y + kPadding, argb->w, argb->h}};
    }
    SdlHandle<SDL_Texture> own(SDL_CreateTextureFromSurface(renderer_, argb.get()));
    if (!own) return {};
    MakeSmooth(own.get());
    ownTextures_.push_back(std::move(own));
    return {ownTextures_.back().get(), {0, 0, argb->w, argb->h}};
}

SdlPicture SdlPictures::Get(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        std::filesystem::path file = folder_ / (name + ".png");
        if (const auto beside = folder_.parent_path() / (name + ".png"); !std::filesystem::exists(file) &&
                                                                          std::filesystem::exists(beside)) {
            file = beside;
        }
        const SdlHandle<SDL_Surface> surface(IMG_Load(file.string().c_str()));
        if (!surface) log_->Warning("RENDER", file.string() + ": " + IMG_GetError());
        it = pictures_.emplace(name, Place(surface.get())).first;
    }
    return it->second ? it->second : RoundedSquare();
}

SdlPicture SdlPictures::Shape(const char* key, float (*coverage)(float, float, float)) {
    auto it = shapes_.find(key);
    if (it == shapes_.end()) it = shapes_.emplace(key, Place(GenerateShape(coverage).get())).first;
    return it->second;
}

SdlPicture SdlPictures::RoundedSquare() { return Shape("rounded square", RoundedSquareCoverage); }
SdlPicture SdlPictures::Disc() { return Shape("disc", DiscCoverage); }

SdlPicture SdlPictures::SoftDot() {
    if (const SdlPicture picture = Get("glow_dot"); picture != RoundedSquare()) return picture;
    return Shape("soft dot", SoftDotCoverage);
}

}  // namespace lumora
