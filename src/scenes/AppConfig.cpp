/*
 * Turns the application's settings file into an AppConfig, or into error lines and no value. Load
 * opens the file and hands it to Read, which asks for every value before it looks at the errors,
 * so one start reports all the problems.
 */
#include "scenes/AppConfig.h"

#include "engine/ConfigFile.h"
#include "ui/settings/ItemLanguage.h"

namespace lumora {

namespace {
std::string WithPackage(std::string address, const std::string& id) {
    // The search goes on behind the inserted id, so an id that itself held the mark could not loop
    // for ever. With the id "a.b", "p={id}&q={id}" becomes "p=a.b&q=a.b".
    for (std::size_t at = address.find("{id}"); at != std::string::npos; at = address.find("{id}", at + id.size())) {
        address.replace(at, 4, id);
    }
    return address;
}
}  // namespace

std::optional<AppConfig> AppConfig::Read(ConfigFile& file, std::vector<std::string>& errors) {
    AppConfig c;
    c.packageId = file.String("app.packageId");
    c.siteLink = file.String("links.site");
    c.privacyPolicyLink = file.String("links.privacyPolicy");
    // Both store links need the package id, so it has to be read before them.
    c.storeAppLink = WithPackage(file.String("links.storeApp"), c.packageId);
    c.storeWebLink = WithPackage(file.String("links.storeWeb"), c.packageId);
    c.playerClass = file.String("android.playerClass");
    c.adsTest = file.Bool("ads.isTest");
    c.bannerReal = file.String("ads.bannerReal");
    c.bannerTest = file.String("ads.bannerTest");
    c.fontLink = file.String("credits.fontLink");
    c.sound1Link = file.String("credits.soundLink1");
    c.sound2Link = file.String("credits.soundLink2");
    c.soundtrackLinks = file.Strings("credits.soundtrackLinks", 1);
    // An empty list has had its error already.
    if (!c.soundtrackLinks.empty() && c.soundtrackLinks.size() != kSoundtrackCredits) {
        file.Error("credits.soundtrackLinks", "one address is needed for each of the " +
                                                  std::to_string(kSoundtrackCredits) + " soundtrack captions");
    }
    c.speedScroolDownloads = file.Float("about.speedScroolDownloads", 0, 10);
    c.timeToLoad = file.Float("startup.timeToLoad", 0, 60);
    c.windowPhoneFurniture = file.Bool("window.phoneFurniture");
    // Added to the caller's list, which may already hold another file's errors; success is
    // therefore judged by this file's own list.
    errors.insert(errors.end(), file.errors().begin(), file.errors().end());
    if (!file.errors().empty()) return std::nullopt;
    return c;
}

std::optional<AppConfig> AppConfig::Load(const std::filesystem::path& path, std::vector<std::string>& errors) {
    ConfigFile file = ConfigFile::Load(path);
    return Read(file, errors);
}

}  // namespace lumora
