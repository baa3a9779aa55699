#pragma once

#include <string>

namespace lumora {

// The texts a platform shows of its own accord, in the interface's language:
// the notice after sharing copied the link, the stand-in banner where no
// ad network serves one, and what a browser says of a store it cannot
// keep. Empty until the game's language is applied.
struct PlatformTexts {
    std::string linkCopied;
    std::string bannerTitle;
    std::string bannerTagline;
    std::string bannerAd;
    // A browser's store: one it cannot keep, one another tab holds, and the
    // button that takes it over.
    std::string progressNotKept;
    std::string openInAnotherTab;
    std::string playHere;
};

// The application as the platform runs it: quitting, its version, opening
// addresses, the frame-rate target, vertical sync and the device language.
// Every platform keeps the quit request, the frame-rate target and vertical
// sync the same way, so they are kept here; its loop reads them.
class Application {
public:
    virtual ~Application() = default;

    // Asks the platform to end the program after the current frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    virtual std::string Version() const = 0;

    // Hands an address to the browser or to the app registered for it.
    virtual void OpenURL(const std::string& address) = 0;

    // -1: as fast as vertical sync allows, until the game sets a target.
    int TargetFrameRate() const { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    // Frames between buffer swaps; 0 switches vertical sync off.
    int VSyncCount() const { return vSync_; }
    void SetVSyncCount(int count) { vSync_ = count < 0 ? 0 : count; }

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
    bool quitRequested_ = false;
    int frameRate_ = -1;
    int vSync_ = 1;
};

}  // namespace lumora
