#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlPicture.h"

namespace lumora {

class Log;

// The game's pictures, each decoded once from the pictures folder
// (<name>.png) when the set is made, and the few shapes drawn when no
// picture is given: a rounded square, a disc and a soft dot. They share one
// atlas texture, sized to hold just them, so that a board of cells and
// figures goes to the graphics driver as one batch instead of a draw call
// per sprite. A picture not in the pictures folder is looked for in the
// folder above it, where the app's icon is kept. A picture that cannot be
// loaded is drawn as the rounded square and logged once.
class SdlPictures {
public:
    // Edge pixels repeated around each picture, so that filtering at its
    // border never samples a neighbour in the atlas.
    static constexpr int kPadding = 2;
    // Bigger pictures (the app's icon) are drawn seldom: they get a texture
    // of their own rather than crowd the atlas.
    static constexpr int kLargestInAtlas = 300;

    SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log);

    SdlPicture Get(const std::string& name);
    // A picture decoded elsewhere (the window's icon), kept under `name`.
    void Add(const std::string& name, SDL_Surface& surface);
    // The atlas's size in pixels.
    SDL_Point atlasSize() const { return atlasSize_; }
    SdlPicture RoundedSquare();
    SdlPicture Disc();
    // The particle and glow dot: glow_dot.png, or a generated soft dot.
    SdlPicture SoftDot();
    // The panel picture for nine-slicing, and the width of its border.
    SdlPicture Panel() { return Get("panel"); }
    int PanelBorder() { return BorderOf(Panel()); }
    // The rounding of a square picture stays within its outer quarter.
    static int BorderOf(const SdlPicture& picture) { return picture.source.w / 4 > 1 ? picture.source.w / 4 : 1; }

private:
    struct Pending;
    void BuildAtlas(std::vector<Pending>& pending);
    SdlPicture OwnTexture(SDL_Surface* surface);
    SdlPicture Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    Log* log_;
    SdlHandle<SDL_Texture> atlas_;
    SDL_Point atlasSize_{0, 0};
    std::vector<SdlHandle<SDL_Texture>> ownTextures_;  // pictures too big for the atlas
    std::map<std::string, SdlPicture> pictures_;       // an empty picture for one that failed
    std::map<std::string, SdlPicture> shapes_;
};

}  // namespace lumora
