#pragma once

#include <string>

#include "engine/AdsSdk.h"

namespace lumora {

// The advertising SDK of the desktop, where no ad network is linked: it
// records the banner the game asks for, and once an ad is requested the
// renderer shows the game's own placeholder in the banner's place.
class SdlAds : public AdsSdk {
public:
    void Initialize(const std::string& identifier) override { identifier_ = identifier; }
    Banner CreateBanner(const std::string& adUnitId, BannerSize, Position position) override {
        adUnit_ = adUnitId;
        atBottom_ = position == Position::Bottom;
        return Banner{++banners_};
    }
    void LoadAd(Banner banner, const AdRequest&) override { requested_ = banner.id > 0 && banner.id <= banners_; }

    bool bannerShown() const { return requested_ && atBottom_; }
    const std::string& identifier() const { return identifier_; }
    const std::string& adUnit() const { return adUnit_; }

private:
    std::string identifier_;
    std::string adUnit_;
    int banners_ = 0;
    bool atBottom_ = false;
    bool requested_ = false;
};

}  // namespace lumora
