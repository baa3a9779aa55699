#pragma once

#include <string>

namespace lumora {

// The texts a platform shows of its own accord, in the interface's language:
// the notice after sharing copied the link, and the stand-in banner where no
// ad network serves one. Empty until the game's language is applied.
struct PlatformTexts {
    std::string linkCopied;
    std::string bannerTitle;
    std::string bannerTagline;
    std::string bannerAd;
};

// The application as the platform runs it: quitting, its version, opening
// addresses, the frame-rate target, vertical sync and the device language.
class Application {
public:
    virtual ~Application() = default;

    // Asks the platform to end the program after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

    virtual std::string Version() const = 0;

    // Hands an address to the browser or to the app registered for it.
    virtual void OpenURL(const std::string& address) = 0;

    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Frames between buffer swaps; 0 switches vertical sync off.
    virtual int VSyncCount() const = 0;
    virtual void SetVSyncCount(int count) = 0;

    // The device's language as a language code ("uk", "ru", "en-GB", ...).
    virtual std::string SystemLanguage() const = 0;

    // Whether addresses of the store app (market://) open here: on a phone,
    // not on a desktop, which opens the store's web page instead.
    // A platform that does not say is a phone.
    virtual bool OpensStoreApp() const { return true; }

    void SetPlatformTexts(PlatformTexts texts) { platformTexts_ = std::move(texts); }
    const PlatformTexts& platformTexts() const { return platformTexts_; }

private:
    PlatformTexts platformTexts_;
};

}  // namespace lumora
