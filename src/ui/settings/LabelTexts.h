#pragma once

#include <span>
#include <string>

#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "ui/settings/ItemLanguage.h"

namespace lumora {

// One label of a screen controller and the text of the language record it
// shows, followed by `after` (the colon of a caption).
template <class Screen>
struct LabelText {
    Ref<TextLabel> Screen::*label;
    std::string ItemLanguage::*text;
    const char* after = "";
};

// One string of a screen controller that its own code shows (the lives
// word, the mode names), and the text of the language record it holds.
template <class Screen>
struct StringText {
    std::string Screen::*field;
    std::string ItemLanguage::*text;
};

// Writes every row's text of `record`; a label the screen lacks is skipped.
template <class Screen>
void PutTexts(Screen& screen, const ItemLanguage& record, std::span<const LabelText<Screen>> rows) {
    for (const LabelText<Screen>& row : rows) {
        if (TextLabel* label = (screen.*row.label).get()) label->text = record.*row.text + row.after;
    }
}

template <class Screen>
void PutTexts(Screen& screen, const ItemLanguage& record, std::span<const StringText<Screen>> rows) {
    for (const StringText<Screen>& row : rows) screen.*row.field = record.*row.text;
}

}  // namespace lumora
