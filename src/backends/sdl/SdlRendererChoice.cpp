#include "backends/sdl/SdlRendererChoice.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

namespace lumora {

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// Mesa is told to rasterise in software by these, whatever the hardware.
bool SoftwareForced() {
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (always && std::string_view(always) != "0" && std::string_view(always) != "") return true;
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    return gallium && IsSoftwareRasteriser(gallium);
}

// A DRM render node or NVIDIA's device that this user may open: a GPU that
// OpenGL can drive. Without one, Mesa falls back to llvmpipe.
bool GraphicsDevicePresent() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") && access(entry.path().c_str(), R_OK | W_OK) == 0) return true;
    }
    return access("/dev/nvidiactl", R_OK | W_OK) == 0;
}
#endif

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"}) {
        if (glRenderer.find(name) != std::string::npos) return true;
    }
    return false;
}

RendererChoice ChooseRenderer(bool softwareAsked) {
    if (softwareAsked) return {false, "software, as asked"};
#if defined(__linux__) && !defined(__ANDROID__)
    if (SoftwareForced()) return {false, "software: OpenGL is set to rasterise in software"};
    if (!GraphicsDevicePresent()) return {false, "software: no graphics device for OpenGL"};
    return {true, "OpenGL on the graphics device"};
#else
    return {true, "the platform's accelerated renderer"};
#endif
}

}  // namespace lumora
