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

}  // namespace

SdlPictures::SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log)
    : renderer_(renderer), folder_(std::move(folder)), log_(&log) {}

SDL_Point SdlPictures::SizeOf(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

SDL_Texture* SdlPictures::Get(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) it = loaded_.emplace(name, Load(name)).first;
    return it->second ? it->second.get() : RoundedSquare();
}

SdlHandle<SDL_Texture> SdlPictures::Load(const std::string& name) {
    const std::filesystem::path file = folder_ / (name + ".png");
    SdlHandle<SDL_Texture> texture(IMG_LoadTexture(renderer_, file.string().c_str()));
    if (!texture) {
        log_->Warning("RENDER", file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    MakeSmooth(texture.get());
    return texture;
}

SdlHandle<SDL_Texture> SdlPictures::Generate(int size, float (*coverage)(float, float, float)) {
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int stride = surface->pitch / 4;
    const float side = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float alpha = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, side);
            const auto a = static_cast<Uint32>(std::lround(alpha * 255));
            pixels[y * stride + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SdlHandle<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (texture) MakeSmooth(texture.get());
    return texture;
}

SDL_Texture* SdlPictures::Shape(SdlHandle<SDL_Texture>& slot, float (*coverage)(float, float, float)) {
    if (!slot) slot = Generate(kShapeSize, coverage);
    return slot.get();
}

SDL_Texture* SdlPictures::RoundedSquare() { return Shape(roundedSquare_, RoundedSquareCoverage); }
SDL_Texture* SdlPictures::Disc() { return Shape(disc_, DiscCoverage); }

SDL_Texture* SdlPictures::SoftDot() {
    if (SDL_Texture* picture = Get("glow_dot"); picture != RoundedSquare()) return picture;
    return Shape(softDot_, SoftDotCoverage);
}

SDL_Texture* SdlPictures::Panel() { return Get("panel"); }

int SdlPictures::PanelBorder() {
    // Both the generated square and a panel picture keep their rounding
    // within the outer quarter of their side.
    return std::max(SizeOf(Panel()).x / 4, 1);
}

}  // namespace lumora
