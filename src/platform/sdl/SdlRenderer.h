#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Letterbox.h"
#include "platform/sdl/SdlGlow.h"
#include "platform/sdl/SdlHandle.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/sdl/SdlText.h"

namespace lumora {

class Log;
class SdlAds;
class SdlNotice;
class SdlSceneDrawer;

// Draws the screen into an SDL renderer: the reference screen letterboxed
// into whatever the output's size is, the glow when the screen's glow
// volume is on, then the banner placeholder and the notice. A frame that
// would look exactly like the last one presented is neither drawn nor
// presented, so a screen at rest costs next to nothing.
class SdlRenderer : public Renderer {
public:
    struct Folders {
        std::filesystem::path pictures;
        std::filesystem::path fonts;
    };

    SdlRenderer(SDL_Renderer* renderer, Folders folders, SdlNotice& notice, const SdlAds& ads, Log& log);

    void Draw(Scene& scene) override;

    // The next frame is drawn even if nothing changed (a resize, an expose).
    void Invalidate() { lastSignature_.reset(); }
    // While the window cannot be seen (minimised, or the app in the
    // background on a phone, where drawing is not allowed) nothing is drawn.
    void SetHidden(bool hidden) {
        if (hidden != hidden_) Invalidate();
        hidden_ = hidden;
    }
    // The graphics device was lost (it happens on phones): every texture is
    // made again from its source.
    void ReloadTextures();
    // Saves the next frame drawn as a PNG picture; the result is reported
    // by captured() once it is written.
    void CaptureNextFrame(std::filesystem::path file);
    std::optional<bool> captured() const { return captured_; }

    bool presentedLastFrame() const { return presentedLast_; }
    std::uint64_t framesPresented() const { return framesPresented_; }
    const Letterbox& letterbox() const { return letterbox_; }

private:
    std::uint64_t FrameSignature(std::uint64_t sceneSignature, float glow, float noticeOpacity) const;
    void DrawFrame(SdlSceneDrawer& drawer, ScreenSize screen, float glow, float noticeOpacity);
    void DrawBanner(const SdlPainter& painter);
    void DrawNotice(const SdlPainter& painter, float opacity);
    void SaveCapture();
    static float GlowWeight(Scene& scene);

    SDL_Renderer* renderer_;
    Folders folders_;
    SdlNotice* notice_;
    const SdlAds* ads_;
    Log* log_;
    SdlPictures pictures_;
    SdlText text_;
    SdlGlow glow_;
    Letterbox letterbox_;
    std::optional<std::uint64_t> lastSignature_;
    std::optional<std::filesystem::path> captureFile_;
    std::optional<bool> captured_;
    bool presentedLast_ = false;
    bool hidden_ = false;
    std::uint64_t framesPresented_ = 0;
};

}  // namespace lumora
