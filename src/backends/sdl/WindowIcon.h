#pragma once

#include <filesystem>
#include <optional>

#include "engine/media/PictureSheet.h"
#include "backends/sdl/SdlHandle.h"

namespace lumora {

class Log;

// The window manager's icon, the picture "icon" of its own sheet (made
// small at build time), lent to SDL as it lies in the mapped file. An icon
// larger than window systems take is left out with one line: X refuses an
// icon of 2048 pixels a side in one request (BadLength), and that ends the
// program at every start.
class WindowIcon {
public:
    // Larger than any desktop shows an icon.
    static constexpr int kLargestSide = 512;

    WindowIcon(const std::filesystem::path& sheetFile, Log& log);

    // None when the sheet cannot be read, has no icon, or one too large.
    SDL_Surface* surface() const { return surface_.get(); }

private:
    std::optional<PictureSheet> sheet_;  // holds the pixels the surface lends
    SdlHandle<SDL_Surface> surface_;
};

}  // namespace lumora
