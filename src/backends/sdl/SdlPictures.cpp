#include "backends/sdl/SdlPictures.h"

#include "engine/Log.h"

namespace lumora {

namespace {

void MakeSmooth(SDL_Texture* texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

SdlPictures::SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log, Upload upload)
    : renderer_(renderer), folder_(std::move(folder)), log_(&log) {
    const std::filesystem::path file = folder_ / kSheetFile;
    std::string error;
    // Uploaded one at a time, the pictures are read one at a time too.
    const auto pages = upload == Upload::Atlas ? MappedFile::Pages::AtOnce : MappedFile::Pages::AsRead;
    sheet_ = PictureSheet::Read(file, error, pages);
    if (!sheet_) {
        log_->Warning("RENDER", file.string() + ": " + error);
        return;
    }
    if (upload == Upload::Atlas) {
        UploadAtlas(*sheet_);
        sheet_.reset();
    }
}

void SdlPictures::UploadAtlas(const PictureSheet& sheet) {
    atlas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sheet.width(),
                                   sheet.height()));
    if (atlas_ && SDL_UpdateTexture(atlas_.get(), nullptr, sheet.pixels(), sheet.pitch()) != 0) atlas_.reset();
    if (atlas_) MakeSmooth(atlas_.get());
    for (const PictureSheet::Place& p : sheet.places()) {
        const SDL_Rect place{p.x, p.y, p.width, p.height};
        // Without an atlas each picture gets a texture of its own.
        pictures_.emplace(p.name, atlas_ ? SdlPicture{atlas_.get(), place} : OwnTexture(sheet, p));
    }
}

// With its padding, so that a stretch sees around its edges what it sees in the atlas.
SdlPicture SdlPictures::OwnTexture(const PictureSheet& sheet, const PictureSheet::Place& place) {
    constexpr int pad = PictureSheet::kPadding;
    SdlHandle<SDL_Texture> own(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 place.width + 2 * pad, place.height + 2 * pad));
    if (!own || SDL_UpdateTexture(own.get(), nullptr, sheet.PixelsFrom(place.x - pad, place.y - pad),
                                  sheet.pitch()) != 0) {
        return {};
    }
    MakeSmooth(own.get());
    ownTextures_.push_back(std::move(own));
    return {ownTextures_.back().get(), {pad, pad, place.width, place.height}};
}

SdlPicture SdlPictures::Made(const std::string& name) {
    if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    SdlPicture picture;
    if (const PictureSheet::Place* place = sheet_ ? sheet_->Find(name) : nullptr) {
        picture = OwnTexture(*sheet_, *place);
        // The texture holds the pixels now; the sheet's pages would only be a second copy.
        sheet_->ReleaseReadPixels();
    }
    return pictures_.emplace(name, picture).first->second;
}

SdlPictures::Remembered& SdlPictures::SlotFor(const std::string& name) {
    // Fibonacci hashing: the product's top bits depend on every bit of the address.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&name));
    std::size_t at = (address * 0x9E3779B97F4A7C15ull) >> 56;
    while (remembered_[at].asker && remembered_[at].asker != &name) at = (at + 1) % remembered_.size();
    return remembered_[at];
}

SdlPicture SdlPictures::Get(const std::string& name) {
    // Asked for every sprite of every frame: a picture already made costs a
    // comparison of names, or one lookup.
    Remembered* slot = &SlotFor(name);
    if (slot->asker && slot->entry->first == name) return slot->entry->second;
    if (const auto it = pictures_.find(name); it != pictures_.end() && it->second) {
        if (!slot->asker && ++rememberedCount_ > remembered_.size() * 3 / 4) {
            remembered_.fill({});
            rememberedCount_ = 1;
            slot = &SlotFor(name);
        }
        *slot = {&name, &*it};
        return it->second;
    }
    const bool known = pictures_.count(name) || (sheet_ && sheet_->Find(name));
    const SdlPicture picture = Made(name);
    if (!known) log_->Warning("RENDER", (folder_ / kSheetFile).string() + ": no picture named '" + name + "'");
    return picture ? picture : RoundedSquare();
}

SdlPicture SdlPictures::RoundedSquare() {
    if (!roundedSquare_) roundedSquare_ = Made("rounded square");
    return *roundedSquare_;
}

SdlPicture SdlPictures::Disc() {
    if (!disc_) disc_ = Made("disc");
    return *disc_;
}

SdlPicture SdlPictures::SoftDot() {
    if (!softDot_) {
        const SdlPicture picture = Get("glow_dot");
        softDot_ = picture != RoundedSquare() ? picture : Made("soft dot");
    }
    return *softDot_;
}

SdlPicture SdlPictures::Panel() {
    if (!panel_) panel_ = Get("panel");
    return *panel_;
}

}  // namespace lumora
