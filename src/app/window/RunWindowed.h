#pragma once

#include <functional>

#include "app/window/WindowedOptions.h"

namespace lumora {

class Engine;

// Runs the game in a window on SDL: opens the window and every service,
// makes the engine (screen 1080x1920, letterboxed into the window), lets
// `setup` register the screens and load the first, and runs the loop until
// the game quits. With options.demo the renderer's own show screen runs
// instead. Returns the process's exit status; without a display it says so
// in one line and suggests --headless.
int RunWindowed(const WindowedOptions& options, const std::function<void(Engine&)>& setup);

}  // namespace lumora
