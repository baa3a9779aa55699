#include "app/driver/HeadlessRun.h"

#include <fstream>

#include "game/state/Global.h"
#include "scenes/GameData.h"

namespace lumora {

namespace {
// The headless audio keeps each clip playing for its real length, from the
// manifests written with the generated sounds.
void ReadClipLengths(HeadlessAudio& audio) {
    for (const char* manifest : {"sounds/manifest.txt", "music/manifest.txt"}) {
        std::ifstream in(GameData::GeneratedFolder() / manifest);
        std::string clip;
        double seconds = 0;
        while (in >> clip >> seconds) audio.SetClipLength(clip, seconds);
    }
}
}  // namespace

HeadlessRun::HeadlessRun(const GameData& data, const Settings& settings) {
    // A new run of the program: every shared state starts afresh.
    Global = GlobalState{};
    platform_ = std::make_unique<HeadlessPlatform>(settings.prefsFile, settings.locale, settings.storeLock);
    ReadClipLengths(platform_->audio);
    session_ = std::make_unique<GameSession>(platform_->services(), settings.seed);
    session_->SetScreen(settings.screen);
    RegisterScreens(session_->engine(), data);
    session_->RunFrame(0);
}

}  // namespace lumora
