/*
 * Each override appends an entry to one list, so the order of calls can be read back afterwards,
 * and some also keep what they were given. Nothing is reset between calls.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/AdsSdk.h"

namespace lumora {

// An advertising SDK that serves nothing and records every call.
class HeadlessAds : public AdsSdk {
public:
    void Initialize(const std::string& identifier) override {
        initializedWith = identifier;
        calls.push_back("initialize");
    }
    Banner CreateBanner(const std::string& adUnitId, BannerSize, Position position) override {
        bannerAdUnit = adUnitId;
        bannerAtBottom = position == Position::Bottom;
        calls.push_back("createBanner");
        return Banner{1};
    }
    AdRequest BuildRequest() override {
        calls.push_back("buildRequest");
        return {};
    }
    void LoadAd(Banner, const AdRequest&) override {
        loaded = true;
        calls.push_back("loadAd");
    }

    std::string initializedWith;
    // The banner fields hold the latest request only; the list of calls keeps repeats.
    std::string bannerAdUnit;
    bool bannerAtBottom = false;
    bool loaded = false;
    std::vector<std::string> calls;
};

}  // namespace lumora
