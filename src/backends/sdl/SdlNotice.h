#pragma once

#include <limits>
#include <string>

namespace lumora {

// A short message over the game, such as "Link copied to the clipboard":
// shown for a moment, then faded out. Its clock is the engine's, started by
// the first frame drawn after Show.
class SdlNotice {
public:
    static constexpr double kShownFor = 2.0;
    static constexpr double kFadeOut = 0.4;

    void Show(std::string text) {
        text_ = std::move(text);
        startedAt_ = -1;
        pending_ = true;
    }
    // How opaque the notice is at engine time `now`, 0 once it is over.
    float Opacity(double now) {
        if (pending_) {
            startedAt_ = now;
            pending_ = false;
        }
        if (startedAt_ < 0 || now - startedAt_ >= kShownFor) return 0;
        const double left = kShownFor - (now - startedAt_);
        return left < kFadeOut ? static_cast<float>(left / kFadeOut) : 1.0f;
    }
    const std::string& text() const { return text_; }
    // When the notice next changes by itself: its fade's start; `now`
    // while it is about to show or fading, infinity when there is none.
    double NextChange(double now) const {
        if (pending_) return now;
        if (startedAt_ < 0 || now - startedAt_ >= kShownFor) return std::numeric_limits<double>::infinity();
        const double fadeFrom = startedAt_ + kShownFor - kFadeOut;
        return now < fadeFrom ? fadeFrom : now;
    }

private:
    std::string text_;
    double startedAt_ = -1;
    bool pending_ = false;
};

}  // namespace lumora
