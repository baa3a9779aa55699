#pragma once

#include <string>

#include "engine/Application.h"

namespace lumora {

class Log;

// The application on SDL: quitting ends the window loop after the frame,
// addresses open in the system's browser, the language comes from the
// system's preferred locales. The window loop applies the frame-rate target
// and vertical sync.
class SdlApplication : public Application {
public:
    // A non-empty `language` stands in for the system's (for tests and demos).
    explicit SdlApplication(Log& log, std::string language = {}) : log_(&log), language_(std::move(language)) {}

    std::string Version() const override { return LUMORA_VERSION; }
    void OpenURL(const std::string& address) override;
    std::string SystemLanguage() const override;
#ifdef __ANDROID__
    bool OpensStoreApp() const override { return true; }
#else
    bool OpensStoreApp() const override { return false; }
#endif

private:
    Log* log_;
    std::string language_;
};

}  // namespace lumora
