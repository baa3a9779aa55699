#pragma once

#include <string>

#include "platform/Application.h"

namespace lumora {

class Log;

// The application on SDL: quitting ends the window loop after the frame,
// addresses open in the system's browser, the language comes from the
// system's preferred locales. The frame-rate target and vertical sync are
// kept here and governed by the window loop.
class SdlApplication : public Application {
public:
    // A non-empty `language` stands in for the system's (for tests and demos).
    explicit SdlApplication(Log& log, std::string language = {}) : log_(&log), language_(std::move(language)) {}

    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    std::string Version() const override { return LUMORA_VERSION; }
    void OpenURL(const std::string& address) override;
    int TargetFrameRate() const override { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    int VSyncCount() const override { return vSync_; }
    void SetVSyncCount(int count) override { vSync_ = count < 0 ? 0 : count; }
    std::string SystemLanguage() const override;

private:
    Log* log_;
    std::string language_;
    bool quitRequested_ = false;
    int frameRate_ = -1;  // as fast as vertical sync allows, until the game sets one
    int vSync_ = 1;
};

}  // namespace lumora
