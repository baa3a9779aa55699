/*
 * Builds the manifest text in call order, one line per clip, such as "click_0 0.050".
 */
#include "synth/ClipManifest.h"

#include <cstdio>

namespace lumora::assets {

void ClipManifest::Add(const std::string& name, const AudioBuffer& clip) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", clip.seconds());
    text_ += name + " " + seconds + "\n";
}

}  // namespace lumora::assets
