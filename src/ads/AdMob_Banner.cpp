#include "ads/AdMob_Banner.h"

#include "engine/Engine.h"

namespace lumora {

void AdMob_Banner::OnFirstEnable() { RequestBanner(); }

// One identifier serves both to start the SDK and as the banner's ad unit.
void AdMob_Banner::RequestBanner() {
    const std::string& id = isTest ? adModBannerID_test : adModBannerID_real;
    AdsSdk& ads = engine().ads();
    ads.Initialize(id);
    bannerView = ads.CreateBanner(id, AdsSdk::BannerSize::FullWidth, AdsSdk::Position::Bottom);
    ads.LoadAd(bannerView, ads.BuildRequest());
}

}  // namespace lumora
