#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "backends/sdl/SdlHandle.h"
#include "backends/sdl/SdlPicture.h"

namespace lumora {

class Log;
class PictureSheet;

// The game's pictures and the few shapes drawn when no picture is given (a
// rounded square, a disc and a soft dot), read from the sheet the build
// packed (atlas.sheet in the pictures folder) and uploaded as one atlas
// texture, so that a board of cells and figures goes to the graphics driver
// as one batch instead of a draw call per sprite. A picture the sheet lacks
// is drawn as the rounded square and logged once.
class SdlPictures {
public:
    static constexpr const char* kSheetFile = "atlas.sheet";

    SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log);

    SdlPicture Get(const std::string& name);
    SdlPicture RoundedSquare();
    SdlPicture Disc();
    // The particle and glow dot: glow_dot, or the plain soft dot.
    SdlPicture SoftDot();
    // The panel picture for nine-slicing, and the width of its border.
    SdlPicture Panel() { return Get("panel"); }
    int PanelBorder() { return BorderOf(Panel()); }
    // The rounding of a square picture stays within its outer quarter.
    static int BorderOf(const SdlPicture& picture) { return picture.source.w / 4 > 1 ? picture.source.w / 4 : 1; }

private:
    void Upload(const PictureSheet& sheet);
    SdlPicture OwnTexture(const PictureSheet& sheet, const SDL_Rect& place);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    Log* log_;
    SdlHandle<SDL_Texture> atlas_;
    std::vector<SdlHandle<SDL_Texture>> ownTextures_;  // each picture's, if the atlas could not be made
    std::map<std::string, SdlPicture> pictures_;       // an empty picture for one missing
};

}  // namespace lumora
