#include "ui/about/Canvas_About.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ShareSheet.h"
#include "ui/screens/Canvas.h"

namespace lumora {

void Canvas_About::OnFixedStep() {
    Canvas& c = canvas();
    if (!c.GO_panelAbout->IsShown() || !c.scrollbarAbout) return;
    const float value = c.scrollbarAbout->value();
    if (value < 0) return;
    c.scrollbarAbout->SetValue(value - speedScroolDownloads * static_cast<float>(engine().fixedDeltaTime()));
}

void Canvas_About::Open(const std::string& address) {
    if (!address.empty()) engine().application().OpenURL(address);
}

void Canvas_About::Link_FontDownload() {
    Click();
    Open(str_fontDownloadLink);
}

void Canvas_About::Link_SoundDownload1() {
    Click();
    Open(str_soundDownloadLink1);
}

void Canvas_About::Link_SoundDownload2() {
    Click();
    Open(str_soundDownloadLink2);
}

// Buttons are numbered from 1; a number outside the list opens nothing.
void Canvas_About::Link_DownloadSoundtrack(int numberOfSoundtrack) {
    Click();
    if (numberOfSoundtrack < 1 || static_cast<std::size_t>(numberOfSoundtrack) > str_linksSoundtracks.size()) return;
    Open(str_linksSoundtracks[static_cast<std::size_t>(numberOfSoundtrack - 1)]);
}

void Canvas_About::Link_Logo_Site() {
    Click();
    Open(siteLink);
}

// A desktop has no store app to take the market:// address: it opens the
// same page on the web.
void Canvas_About::Link_RateTheGame() {
    Click();
    Open(engine().application().OpensStoreApp() ? storeAppLink : storeWebLink);
}

void Canvas_About::Link_PrivacyPolicy() {
    Click();
    Open(privacyPolicyLink);
}

// The store's web link, offered in a chooser titled "Share".
void Canvas_About::Button_ShareTheGame() {
    Click();
    ShareText(engine().android(), playerClass, kShareTitle, storeWebLink);
}

void Canvas_About::Button_Back() {
    Click();
    Switch(canvas().GO_panelAbout, canvas().GO_panelMainMenu);
}

}  // namespace lumora
