#pragma once

namespace lumora {

// The sizes the game's window may have, wherever a size comes from: the
// command line's --window, the last run's window.cfg, the window manager.
// Below the minimum the portrait screen, letterboxed, is too small for its
// texts to keep to their places.
struct WindowBounds {
    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 640;
    static constexpr int kMaxSide = 16384;
};

}  // namespace lumora
