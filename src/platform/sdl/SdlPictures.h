#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/sdl/SdlHandle.h"

namespace lumora {

class Log;

// The pictures of the game as textures, loaded once from the pictures
// folder (<name>.png) with linear filtering, and the few shapes the
// renderer draws when no picture is given: a rounded square, a disc and a
// soft dot. A picture that cannot be loaded is drawn as the rounded square
// and logged once.
class SdlPictures {
public:
    SdlPictures(SDL_Renderer* renderer, std::filesystem::path folder, Log& log);

    SDL_Texture* Get(const std::string& name);
    SDL_Texture* RoundedSquare();
    SDL_Texture* Disc();
    // The particle and glow dot: glow_dot.png, or a generated soft dot.
    SDL_Texture* SoftDot();
    // The panel picture for nine-slicing, and the width of its border.
    SDL_Texture* Panel();
    int PanelBorder();

    // Width and height of a texture.
    static SDL_Point SizeOf(SDL_Texture* texture);

private:
    SdlHandle<SDL_Texture> Load(const std::string& name);
    SdlHandle<SDL_Texture> Generate(int size, float (*coverage)(float x, float y, float size));
    SDL_Texture* Shape(SdlHandle<SDL_Texture>& slot, float (*coverage)(float, float, float));

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    Log* log_;
    std::map<std::string, SdlHandle<SDL_Texture>> loaded_;  // null for a picture that failed
    SdlHandle<SDL_Texture> roundedSquare_;
    SdlHandle<SDL_Texture> disc_;
    SdlHandle<SDL_Texture> softDot_;
};

}  // namespace lumora
