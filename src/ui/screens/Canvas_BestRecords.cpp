/*
 * Keeps one best score per mode in the preferences and shows them on the records panel. Writing
 * and showing are separate: a new best reaches the labels when SetNumbersOfBestScores next runs.
 */
#include "ui/screens/Canvas_BestRecords.h"

#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"
#include "ui/screens/Canvas.h"

namespace lumora {

void Canvas_BestRecords::WriteCountOfRecords(int numberOfMode) {
    const std::string key = keys::TotalScore(numberOfMode);
    // An equal score writes nothing, so repeated calls with the same score leave the store alone.
    if (engine().prefs().GetInt(key) < Global.score) engine().prefs().SetInt(key, Global.score);
}

void Canvas_BestRecords::SetNumbersOfBestScores() {
    Canvas& c = canvas();
    const Ref<TextLabel>* labels[] = {&c.text_numberOfScore_veryEasyMode, &c.text_numberOfScore_easyMode,
                                      &c.text_numberOfScore_normalMode, &c.text_numberOfScore_hardMode,
                                      &c.text_numberOfScore_veryHardMode};
    for (int mode = 1; mode <= kModeCount; ++mode) {
        // Mode 1 uses labels[0]; the array has five entries, so kModeCount must not exceed 5.
        const Ref<TextLabel>& label = *labels[mode - 1];
        if (label) label->text = Canvas::FormatScore(engine().prefs().GetInt(keys::TotalScore(mode)));
    }
}

void Canvas_BestRecords::Button_Back() {
    Click();
    Switch(canvas().GO_panelBestRecords, canvas().GO_panelMainMenu);
}

}  // namespace lumora
