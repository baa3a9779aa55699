#pragma once

#include <string>

#include "engine/AdsSdk.h"
#include "engine/Component.h"

namespace lumora {

// Asks the advertising SDK, once, for a full-width banner along the bottom.
class AdMob_Banner : public Component {
public:
    bool isTest = false;
    std::string adModBannerID_real;
    std::string adModBannerID_test;

    void OnFirstEnable() override;

private:
    void RequestBanner();

    AdsSdk::Banner bannerView;
};

}  // namespace lumora
