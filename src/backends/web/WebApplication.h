#pragma once

#include <string>
#include <vector>

#include "engine/Application.h"

namespace lumora {

// The application in a browser tab. A tab cannot be closed by its page, so
// quitting ends the run and the page goes back to the page before (or
// starts the game afresh); addresses open in a new tab; the language is the first
// of the browser's languages. Vertical sync is kept but never applied: the
// page always draws in the browser's animation frames.
class WebApplication : public Application {
public:
    // A non-empty `language` stands in for the browser's (for tests).
    explicit WebApplication(std::string language = {}) : language_(std::move(language)) {}

    std::string Version() const override { return LUMORA_VERSION; }
    void OpenURL(const std::string& address) override;
    std::string SystemLanguage() const override;
    // A browser opens the store's web page, which on a phone hands over to the store app itself.
    bool OpensStoreApp() const override { return false; }

    // Every address opened, in order.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::string language_;
    std::vector<std::string> opened_;
};

}  // namespace lumora
