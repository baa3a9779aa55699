#pragma once

#include <string>

#include "engine/AdsSdk.h"

namespace lumora {

// An advertising SDK that serves nothing. It keeps the real one's rules, so
// that a test sees what the game ends up with: a banner is made only once
// the SDK has been started, and only a banner that was made can load.
class HeadlessAds : public AdsSdk {
public:
    void Initialize(const std::string& identifier) override { initializedWith = identifier; }
    Banner CreateBanner(const std::string& adUnitId, BannerSize, Position position) override {
        if (initializedWith.empty()) return Banner{};
        bannerAdUnit = adUnitId;
        bannerAtBottom = position == Position::Bottom;
        return Banner{++banners};
    }
    void LoadAd(Banner banner, const AdRequest&) override { loaded = loaded || (banner.id != 0 && banner.id == banners); }

    std::string initializedWith;
    std::string bannerAdUnit;
    bool bannerAtBottom = false;
    bool loaded = false;
    int banners = 0;  // made so far
};

}  // namespace lumora
