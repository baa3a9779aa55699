#pragma once

#include <string>
#include <vector>

#include "ui/screens/CanvasControllerBase.h"

namespace lumora {

// The About panel: credits that scroll by themselves, their download links,
// the maker's site, rating, the privacy policy and sharing the game.
class Canvas_About : public CanvasControllerBase {
public:
    // Scrollbar units (the whole range is 0..1) per second.
    float speedScroolDownloads = 0.02f;
    std::string str_fontDownloadLink;
    std::string str_soundDownloadLink1;
    std::string str_soundDownloadLink2;
    std::vector<std::string> str_linksSoundtracks;

    // The fixed addresses, from the configuration.
    std::string siteLink;
    std::string privacyPolicyLink;
    std::string storeAppLink;  // the store app's page of the game
    std::string storeWebLink;  // the same page on the web: the shared text
    // The platform player class whose static field holds the current activity.
    std::string playerClass;

    void OnFixedStep() override;

    void Link_FontDownload();
    void Link_SoundDownload1();
    void Link_SoundDownload2();
    void Link_DownloadSoundtrack(int numberOfSoundtrack);
    void Link_Logo_Site();
    void Link_RateTheGame();
    void Link_PrivacyPolicy();
    void Button_ShareTheGame();
    void Button_Back();

    static constexpr const char* kShareTitle = "Share";

private:
    void Open(const std::string& address);
};

}  // namespace lumora
