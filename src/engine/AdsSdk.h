#pragma once

#include <string>

namespace lumora {

// The mobile-advertising SDK, reduced to the calls the banner makes.
class AdsSdk {
public:
    enum class BannerSize { FullWidth };
    enum class Position { Bottom };
    struct Banner {
        int id = 0;
    };
    // A request with no targeting, keywords or other options.
    struct AdRequest {};

    virtual ~AdsSdk() = default;

    virtual void Initialize(const std::string& identifier) = 0;
    virtual Banner CreateBanner(const std::string& adUnitId, BannerSize size, Position position) = 0;
    virtual AdRequest BuildRequest() { return {}; }
    virtual void LoadAd(Banner banner, const AdRequest& request) = 0;
};

}  // namespace lumora
