/*
 * Checks how a renderer name is classed as software or hardware, and how a request or the
 * environment steers ChooseRenderer to software.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backends/sdl/SdlRendererChoice.h"

namespace lumora {
namespace {

TEST(RendererChoice, MesasSoftwareRasterisersAreToldFromGraphicsDevices) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The Intel name contains "Mesa" yet is hardware, so that word alone must not decide.
    for (const Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                         Case{"Software Rasterizer", true}, Case{"Google SwiftShader", true},
                         Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                         Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, Case{"AMD Radeon RX 6600 (radeonsi)", false}}) {
        EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
    }
}

TEST(RendererChoice, SoftwareWhenAskedOrWhenOpenGLIsToldToRasteriseInSoftware) {
    EXPECT_FALSE(ChooseRenderer(true).hardware);
    EXPECT_EQ(ChooseRenderer(true).reason, "software, as asked");
#if defined(__linux__) && !defined(__ANDROID__)
    // Each variable is removed before the next is set, so either one must be enough alone, even
    // though the caller passes false and asks for no software.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    EXPECT_FALSE(ChooseRenderer(false).hardware);
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    EXPECT_FALSE(ChooseRenderer(false).hardware);
    unsetenv("GALLIUM_DRIVER");
#endif
}

}  // namespace
}  // namespace lumora
