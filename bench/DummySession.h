#pragma once

#include <cstdlib>

#include "backends/sdl/SdlSession.h"

namespace lumora {

// SDL started once for the window benchmarks, on the driver that shows
// nothing: they draw into surfaces of their own.
inline const SdlSession& DummySession() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    static const SdlSession session;
    return session;
}

}  // namespace lumora
