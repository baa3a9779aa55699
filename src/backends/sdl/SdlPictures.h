#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlPicture.h"
#include "engine/media/PictureSheet.h"

namespace lumora {

class Log;

// The game's pictures and the few shapes drawn when no picture is given (a
// rounded square, a disc and a soft dot), read from the sheet the build
// packed (atlas.sheet in the pictures folder). A picture the sheet lacks is
// drawn as the rounded square and logged once.
//
// For a graphics driver the sheet is uploaded as one atlas texture, so that
// a board of cells and figures goes to it as one batch instead of a draw
// call per sprite. SDL's software renderer draws each sprite apart anyway
// and keeps its textures in the process's own memory, so there each picture
// gets a texture of its own when it is first drawn: the main menu holds
// the pictures it draws (five figures and the plain shapes), not the sheet.
class SdlPictures {
public:
    static constexpr const char* kSheetFile = "atlas.sheet";
    enum class Upload { Atlas, EachOnFirstUse };

    SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log, Upload upload = Upload::Atlas);

    SdlPicture Get(const std::string& name);
    SdlPicture RoundedSquare();
    SdlPicture Disc();
    // The particle and glow dot: glow_dot, or the plain soft dot.
    SdlPicture SoftDot();
    // The panel picture for nine-slicing, and the width of its border.
    SdlPicture Panel();
    int PanelBorder() { return BorderOf(Panel()); }
    // The rounding of a square picture stays within its outer quarter.
    static int BorderOf(const SdlPicture& picture) { return picture.source.w / 4 > 1 ? picture.source.w / 4 : 1; }

private:
    void UploadAtlas(const PictureSheet& sheet);
    // The picture of that name (empty when the sheet has none), uploaded first if it is not yet.
    SdlPicture Made(const std::string& name);
    SdlPicture OwnTexture(const PictureSheet& sheet, const PictureSheet::Place& place);
    // The last picture found for each name object asked with, checked by
    // the name itself: a sprite asks by the same string every frame, and
    // comparing a short name costs far less than hashing it. Kept by the
    // asker's address, open addressed; forgotten all at once when three
    // quarters full (the askers of screens gone). The entries stay where
    // they are in pictures_, which never lets one go.
    struct Remembered {
        const std::string* asker = nullptr;
        const std::pair<const std::string, SdlPicture>* entry = nullptr;
    };
    Remembered& SlotFor(const std::string& name);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    Log* log_;
    std::optional<PictureSheet> sheet_;  // kept while pictures are still to be uploaded
    SdlHandle<SDL_Texture> atlas_;
    std::vector<SdlHandle<SDL_Texture>> ownTextures_;  // each picture's, when there is no atlas
    std::unordered_map<std::string, SdlPicture> pictures_;  // an empty picture for one missing
    std::array<Remembered, 256> remembered_;  // 2^8 slots, from the address's hash on
    std::size_t rememberedCount_ = 0;
    // The plain shapes, asked for by name many times a frame, once made.
    std::optional<SdlPicture> roundedSquare_;
    std::optional<SdlPicture> disc_;
    std::optional<SdlPicture> softDot_;
    std::optional<SdlPicture> panel_;
};

}  // namespace lumora
