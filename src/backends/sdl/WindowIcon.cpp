/*
 * Looks up one picture in a mapped sheet and wraps its pixels in an SDL surface without copying
 * them. Every early return leaves the surface empty, which surface() then gives as null.
 */
#include "backends/sdl/WindowIcon.h"

#include <string>

#include "engine/Log.h"

namespace lumora {

WindowIcon::WindowIcon(const std::filesystem::path& sheetFile, Log& log) {
    std::string error;
    sheet_ = PictureSheet::Read(sheetFile, error);
    if (!sheet_) {
        log.Warning("RENDER", sheetFile.string() + ": " + error);
        return;
    }
    const PictureSheet::Place* place = sheet_->Find("icon");
    if (!place) return;
    if (place->width > kLargestSide || place->height > kLargestSide) {
        log.Warning("RENDER", sheetFile.string() + ": an icon of " + std::to_string(place->width) + "x" +
                                  std::to_string(place->height) + " pixels is larger than window systems take (" +
                                  std::to_string(kLargestSide) + " a side); the window has none");
        return;
    }
    // SDL only reads the pixels it is lent.
    void* pixels = const_cast<void*>(sheet_->PixelsFrom(place->x, place->y));
    // The rows lie a whole sheet's pitch apart, not an icon's width. The surface points into
    // sheet_, which is declared before it and so destroyed after it.
    surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, place->width, place->height, 32, sheet_->pitch(),
                                                      SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace lumora
