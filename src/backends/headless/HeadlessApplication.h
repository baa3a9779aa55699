#pragma once

#include <string>
#include <vector>

#include "engine/Application.h"

namespace lumora {

// The application without a device: it keeps what it is told and records
// every address it is asked to open.
class HeadlessApplication : public Application {
public:
    explicit HeadlessApplication(std::string systemLanguage = "en", std::string version = LUMORA_VERSION)
        : language_(std::move(systemLanguage)), version_(std::move(version)) {}

    std::string Version() const override { return version_; }
    void OpenURL(const std::string& address) override { opened.push_back(address); }
    std::string SystemLanguage() const override { return language_; }
    bool OpensStoreApp() const override { return opensStoreApp; }

    bool opensStoreApp = true;  // a phone, unless a test plays a desktop
    std::vector<std::string> opened;

private:
    std::string language_;
    std::string version_;
};

}  // namespace lumora
