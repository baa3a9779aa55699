#pragma once

#include <string>

namespace lumora {

// Which renderer suits the machine, decided before any window exists and
// without making a graphics context to find out: OpenGL where a graphics
// device drives it, the software renderer drawing straight into the
// window's surface where OpenGL would only be a software rasteriser (Mesa's
// llvmpipe under Xvfb, a machine without a GPU), or where it was asked for.
struct RendererChoice {
    bool hardware = false;
    std::string reason;  // one phrase, for --stats
};

RendererChoice ChooseRenderer(bool softwareAsked);

// True when an OpenGL context's renderer string names a software rasteriser.
bool IsSoftwareRasteriser(const std::string& glRenderer);

}  // namespace lumora
