/*
 * Lists Canvas fields as pairs of a name and a pointer to member, one table for objects and one
 * for labels. A caller searches a span for the name and applies the member pointer to a Canvas to
 * reach the Ref there. The tables hold no Canvas and no state of one, so they serve any instance
 * and can be read before a Canvas exists.
 */
#include "ui/screens/CanvasFields.h"

namespace lumora {

// Makes the string and the member pointer from one token, so the two cannot differ:
// LUMORA_FIELD(GO_board) becomes {"GO_board", &Canvas::GO_board}. Renaming a field breaks the
// build here until its entry is renamed, and the name that callers look up changes with it.
#define LUMORA_FIELD(name) {#name, &Canvas::name}

// A new GO_ field has to be added here by hand: leaving it out causes no compile error, and a
// lookup by its name finds nothing. Fields of type Ref<Slider> or Ref<Scrollbar> are in neither
// table.
std::span<const CanvasField<GameObject>> CanvasObjectFields() {
    // Static, because the returned span only points at the array; a plain local would be gone when
    // the function returns.
    static const CanvasField<GameObject> fields[] = {
        LUMORA_FIELD(GO_board),         LUMORA_FIELD(GO_panelTop),         LUMORA_FIELD(GO_panelBottom),
        LUMORA_FIELD(GO_panelEndMoves), LUMORA_FIELD(GO_panelMainMenu),    LUMORA_FIELD(GO_panelNewGame),
        LUMORA_FIELD(GO_panelBestRecords), LUMORA_FIELD(GO_panelOptions),  LUMORA_FIELD(GO_panelAbout),
        LUMORA_FIELD(GO_panelExit),     LUMORA_FIELD(GO_text_minusLife),   LUMORA_FIELD(GO_text_buttonShuffle),
        LUMORA_FIELD(GO_text_noMoreLives), LUMORA_FIELD(GO_text_gameOver), LUMORA_FIELD(GO_slider_soundVolume),
        LUMORA_FIELD(GO_slider_musicVolume), LUMORA_FIELD(GO_slider_lumoraVolume),
        LUMORA_FIELD(GO_text_finalScore), LUMORA_FIELD(GO_text_newBest), LUMORA_FIELD(GO_panelHowToPlay),
    };
    return fields;
}

// Works like CanvasObjectFields, for the text_ members. Similar names lead to different things:
// GO_text_finalScore in the other table reaches a GameObject, text_finalScore here a TextLabel.
std::span<const CanvasField<TextLabel>> CanvasLabelFields() {
    // The element type admits only Ref<TextLabel> members, so GO_text_newBest put here would not
    // compile, while text_newBest does.
    static const CanvasField<TextLabel> fields[] = {
        LUMORA_FIELD(text_button_newGame), LUMORA_FIELD(text_button_continue), LUMORA_FIELD(text_currentMode),
        LUMORA_FIELD(text_scoreTopPanel), LUMORA_FIELD(text_numberOfLives), LUMORA_FIELD(text_Lives),
        LUMORA_FIELD(text_gameModeInProcess), LUMORA_FIELD(text_buttonPause), LUMORA_FIELD(text_button_bestRecords),
        LUMORA_FIELD(text_button_options), LUMORA_FIELD(text_button_about), LUMORA_FIELD(text_button_exit),
        LUMORA_FIELD(text_buttonPlayNewGame), LUMORA_FIELD(text_modes), LUMORA_FIELD(text_check_veryEasyMode),
        LUMORA_FIELD(text_check_easyMode), LUMORA_FIELD(text_check_normalMode), LUMORA_FIELD(text_check_hardMode),
        LUMORA_FIELD(text_check_veryHardMode), LUMORA_FIELD(text_descriptionOfMode_figures),
        LUMORA_FIELD(text_descriptionOfMode_pointMultiplier), LUMORA_FIELD(text_panelNewGame_buttonBack),
        LUMORA_FIELD(text_outOfMoves), LUMORA_FIELD(text_minusLife), LUMORA_FIELD(text_reshuffle),
        LUMORA_FIELD(text_noMoreLives), LUMORA_FIELD(text_GameOver), LUMORA_FIELD(text_BackToMainMenu),
        LUMORA_FIELD(text_panelBestRecords_BestRecords), LUMORA_FIELD(text_panelBestRecords_veryEasyMode),
        LUMORA_FIELD(text_panelBestRecords_easyMode), LUMORA_FIELD(text_panelBestRecords_normalMode),
        LUMORA_FIELD(text_panelBestRecords_hardMode), LUMORA_FIELD(text_panelBestRecords_veryHardMode),
        LUMORA_FIELD(text_numberOfScore_veryEasyMode), LUMORA_FIELD(text_numberOfScore_easyMode),
        LUMORA_FIELD(text_numberOfScore_normalMode), LUMORA_FIELD(text_numberOfScore_hardMode),
        LUMORA_FIELD(text_numberOfScore_veryHardMode), LUMORA_FIELD(text_panelBestRecords_button_Back),
        LUMORA_FIELD(text_panelOptions_Options), LUMORA_FIELD(text_panelOptions_Sound),
        LUMORA_FIELD(text_panelOptions_Music), LUMORA_FIELD(text_panelOptions_LumoraLight),
        LUMORA_FIELD(text_soundOn), LUMORA_FIELD(text_soundOff), LUMORA_FIELD(text_musicOn),
        LUMORA_FIELD(text_musicOff), LUMORA_FIELD(text_lumoraOn), LUMORA_FIELD(text_lumoraOff),
        LUMORA_FIELD(text_ShapesColorMode), LUMORA_FIELD(text_Saturated), LUMORA_FIELD(text_Medium),
        LUMORA_FIELD(text_Dim), LUMORA_FIELD(text_panelOptions_Language),
        LUMORA_FIELD(text_panelOptions_selectedLanguage), LUMORA_FIELD(text_panelOptions_button_Back),
        LUMORA_FIELD(text_NameOfGame_Lumora), LUMORA_FIELD(text_NameOfGame_Quorbit), LUMORA_FIELD(text_version),
        LUMORA_FIELD(text_createdByTavrin), LUMORA_FIELD(text_Downloads), LUMORA_FIELD(text_Font),
        LUMORA_FIELD(text_Sounds), LUMORA_FIELD(text_Soundtracks), LUMORA_FIELD(text_creditFont),
        LUMORA_FIELD(text_creditSound1), LUMORA_FIELD(text_creditSound2), LUMORA_FIELD(text_creditSoundtrack1),
        LUMORA_FIELD(text_creditSoundtrack2), LUMORA_FIELD(text_creditSoundtrack3),
        LUMORA_FIELD(text_button_ShareTheGame),
        LUMORA_FIELD(text_button_RateTheGame), LUMORA_FIELD(text_button_PrivacyPolicy),
        LUMORA_FIELD(text_panelAbout_Button_Back), LUMORA_FIELD(text_panelExit_ExitQuestion),
        LUMORA_FIELD(text_panelExit_button_No), LUMORA_FIELD(text_panelExit_button_Yes),
        LUMORA_FIELD(text_finalScore), LUMORA_FIELD(text_newBest), LUMORA_FIELD(text_button_howToPlay),
        LUMORA_FIELD(text_panelHowToPlay_Title), LUMORA_FIELD(text_howToPlay_swap), LUMORA_FIELD(text_howToPlay_score),
        LUMORA_FIELD(text_howToPlay_chains), LUMORA_FIELD(text_howToPlay_hint), LUMORA_FIELD(text_howToPlay_lives),
        LUMORA_FIELD(text_howToPlay_pause), LUMORA_FIELD(text_panelHowToPlay_button_Back),
    };
    // The span takes its length from the array type, so a new entry needs no count changed
    // elsewhere.
    return fields;
}

#undef LUMORA_FIELD

}  // namespace lumora
