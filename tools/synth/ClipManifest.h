#pragma once

#include <string>

#include "synth/AudioBuffer.h"

namespace lumora::assets {

// The lines of sounds/manifest.txt and music/manifest.txt, "NAME SECONDS",
// which tell the game's headless audio how long each clip plays.
class ClipManifest {
public:
    void Add(const std::string& name, const AudioBuffer& clip);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace lumora::assets
