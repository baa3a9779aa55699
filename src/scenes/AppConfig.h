#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

class ConfigFile;

// Addresses, advertising, credits and timings, read from data/app.cfg.
struct AppConfig {
    std::string packageId;
    std::string siteLink;
    std::string privacyPolicyLink;
    std::string storeAppLink;
    std::string storeWebLink;
    std::string playerClass;
    bool adsTest = true;
    std::string bannerReal;
    std::string bannerTest;
    // The credits' download pages; their captions are in the language records.
    std::string fontLink, sound1Link, sound2Link;
    std::vector<std::string> soundtrackLinks;  // one per soundtrack caption
    float speedScroolDownloads = 0.025f;
    float timeToLoad = 1.5f;
    // The window shows the phone's consent panel and banner stand-in too
    // (for comparison and tests); a phone always does.
    bool windowPhoneFurniture = false;

    static std::optional<AppConfig> Read(ConfigFile& file, std::vector<std::string>& errors);
    static std::optional<AppConfig> Load(const std::filesystem::path& file, std::vector<std::string>& errors);
};

}  // namespace lumora
