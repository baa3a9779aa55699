#include "backends/sdl/SdlPictures.h"

#include "engine/Log.h"
#include "engine/media/PictureSheet.h"

namespace lumora {

namespace {

void MakeSmooth(SDL_Texture* texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

SdlPictures::SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log)
    : renderer_(renderer), folder_(std::move(folder)), log_(&log) {
    const std::filesystem::path file = folder_ / kSheetFile;
    std::string error;
    const std::optional<PictureSheet> sheet = PictureSheet::Read(file, error);
    if (sheet) {
        Upload(*sheet);
    } else {
        log_->Warning("RENDER", file.string() + ": " + error);
    }
}

void SdlPictures::Upload(const PictureSheet& sheet) {
    atlas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sheet.width(),
                                   sheet.height()));
    if (atlas_ && SDL_UpdateTexture(atlas_.get(), nullptr, sheet.pixels(), sheet.pitch()) != 0) atlas_.reset();
    if (atlas_) MakeSmooth(atlas_.get());
    for (const PictureSheet::Place& p : sheet.places()) {
        const SDL_Rect place{p.x, p.y, p.width, p.height};
        // Without an atlas each picture gets a texture of its own.
        pictures_.emplace(p.name, atlas_ ? SdlPicture{atlas_.get(), place} : OwnTexture(sheet, place));
    }
}

SdlPicture SdlPictures::OwnTexture(const PictureSheet& sheet, const SDL_Rect& place) {
    SdlHandle<SDL_Texture> own(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, place.w, place.h));
    if (!own || SDL_UpdateTexture(own.get(), nullptr, sheet.PixelsFrom(place.x, place.y), sheet.pitch()) != 0) {
        return {};
    }
    MakeSmooth(own.get());
    ownTextures_.push_back(std::move(own));
    return {ownTextures_.back().get(), {0, 0, place.w, place.h}};
}

SdlPicture SdlPictures::Get(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        log_->Warning("RENDER", (folder_ / kSheetFile).string() + ": no picture named '" + name + "'");
        it = pictures_.emplace(name, SdlPicture{}).first;
    }
    return it->second ? it->second : RoundedSquare();
}

SdlPicture SdlPictures::RoundedSquare() { return pictures_["rounded square"]; }
SdlPicture SdlPictures::Disc() { return pictures_["disc"]; }

SdlPicture SdlPictures::SoftDot() {
    if (const SdlPicture picture = Get("glow_dot"); picture != RoundedSquare()) return picture;
    return pictures_["soft dot"];
}

}  // namespace lumora
