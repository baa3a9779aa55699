/*
 * Puts the texts of one language record on the game screen. Two constant tables pair a member of
 * Canvas with a member of ItemLanguage, and PutTexts walks them, so a plain text needs one row and
 * no code. A stored code goes through SelectLanguage to RecordIndex, which turns it into an index
 * kept in `lang`; SetLanguage then writes the record that `lang` names. The plain strings have to
 * be written before the labels that the screen composes from them are refreshed.
 */
#include "ui/settings/LanguageController.h"

#include "game/state/PrefKeys.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefStore.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"
#include "ui/screens/Canvas_Panel_NewGame.h"
#include "ui/settings/LabelTexts.h"

namespace lumora {

namespace {
using L = ItemLanguage;

// The strings the screen controller's own code shows: the lives word after
// the count, the mode names in the game view and on the menu, the captions
// of the mode description before their numbers.
constexpr StringText<Canvas> kStrings[] = {
    {&Canvas::str_life, &L::str_Life},
    {&Canvas::str_lives, &L::str_Lives},
    {&Canvas::str_veryEasyMode, &L::str_veryEasyMode},
    {&Canvas::str_easyMode, &L::str_easyMode},
    {&Canvas::str_normalMode, &L::str_normalMode},
    {&Canvas::str_hardMode, &L::str_hardMode},
    {&Canvas::str_veryHardMode, &L::str_veryHardMode},
    {&Canvas::str_destriptionOfMode_figures, &L::str_DescriptionOfMode_figures},
    {&Canvas::str_destriptionOfMode_pointMultiplier, &L::str_DescriptionOfMode_pointMultiplier},
    {&Canvas::str_finalScore, &L::str_finalScore},
};

// Every label of the game screen that shows a text of the record, panel by panel.
constexpr LabelText<Canvas> kLabels[] = {
    {&Canvas::text_buttonPause, &L::str_Pause},
    // Out of moves.
    {&Canvas::text_outOfMoves, &L::str_outOfMoves},
    {&Canvas::text_minusLife, &L::str_minusLife},
    {&Canvas::text_reshuffle, &L::str_reshuffle},
    {&Canvas::text_noMoreLives, &L::str_noMoreLives},
    {&Canvas::text_GameOver, &L::str_GameOver},
    {&Canvas::text_BackToMainMenu, &L::str_BackToMainMenu},
    // Main menu.
    {&Canvas::text_button_newGame, &L::str_NewGame},
    {&Canvas::text_button_continue, &L::str_Continue},
    {&Canvas::text_button_bestRecords, &L::str_BestRecords},
    {&Canvas::text_button_options, &L::str_Options},
    {&Canvas::text_button_about, &L::str_About},
    {&Canvas::text_button_exit, &L::str_Exit},
    // New game.
    {&Canvas::text_buttonPlayNewGame, &L::str_Play},
    {&Canvas::text_modes, &L::str_Modes, ":"},
    {&Canvas::text_check_veryEasyMode, &L::str_VeryEasy},
    {&Canvas::text_check_easyMode, &L::str_Easy},
    {&Canvas::text_check_normalMode, &L::str_Normal},
    {&Canvas::text_check_hardMode, &L::str_Hard},
    {&Canvas::text_check_veryHardMode, &L::str_VeryHard},
    {&Canvas::text_panelNewGame_buttonBack, &L::str_Back},
    // Best records.
    {&Canvas::text_panelBestRecords_BestRecords, &L::str_BestRecords},
    {&Canvas::text_panelBestRecords_veryEasyMode, &L::str_veryEasyMode},
    {&Canvas::text_panelBestRecords_easyMode, &L::str_easyMode},
    {&Canvas::text_panelBestRecords_normalMode, &L::str_normalMode},
    {&Canvas::text_panelBestRecords_hardMode, &L::str_hardMode},
    {&Canvas::text_panelBestRecords_veryHardMode, &L::str_veryHardMode},
    {&Canvas::text_panelBestRecords_button_Back, &L::str_Back},
    // Options.
    {&Canvas::text_panelOptions_Options, &L::str_Options},
    {&Canvas::text_panelOptions_Sound, &L::str_Sound, ": "},
    {&Canvas::text_panelOptions_Music, &L::str_Music, ": "},
    {&Canvas::text_panelOptions_LumoraLight, &L::str_LumoraLight, ":"},
    {&Canvas::text_ShapesColorMode, &L::str_ShapesColorMode, ":"},
    {&Canvas::text_musicOn, &L::str_On},
    {&Canvas::text_musicOff, &L::str_Off},
    {&Canvas::text_soundOn, &L::str_On},
    {&Canvas::text_soundOff, &L::str_Off},
    {&Canvas::text_lumoraOn, &L::str_On},
    {&Canvas::text_lumoraOff, &L::str_Off},
    {&Canvas::text_Saturated, &L::str_Saturated},
    {&Canvas::text_Medium, &L::str_Medium},
    {&Canvas::text_Dim, &L::str_Dim},
    {&Canvas::text_panelOptions_Language, &L::str_Language},
    {&Canvas::text_panelOptions_selectedLanguage, &L::str_languageName},
    {&Canvas::text_panelOptions_button_Back, &L::str_Back},
    // About.
    {&Canvas::text_NameOfGame_Lumora, &L::str_NameOfGame_Lumora},
    {&Canvas::text_NameOfGame_Quorbit, &L::str_NameOfGame_Quorbit},
    {&Canvas::text_createdByTavrin, &L::str_createdByTavrin},
    {&Canvas::text_Downloads, &L::str_Downloads, ":"},
    {&Canvas::text_Font, &L::str_Font, ":"},
    {&Canvas::text_Sounds, &L::str_Sounds, ":"},
    {&Canvas::text_Soundtracks, &L::str_Soundtracks, ":"},
    {&Canvas::text_creditFont, &L::str_creditFont},
    {&Canvas::text_creditSound1, &L::str_creditSound1},
    {&Canvas::text_creditSound2, &L::str_creditSound2},
    {&Canvas::text_creditSoundtrack1, &L::str_creditSoundtrack1},
    {&Canvas::text_creditSoundtrack2, &L::str_creditSoundtrack2},
    {&Canvas::text_creditSoundtrack3, &L::str_creditSoundtrack3},
    {&Canvas::text_button_ShareTheGame, &L::str_button_shareTheGame},
    {&Canvas::text_button_RateTheGame, &L::str_button_rateTheGame},
    {&Canvas::text_button_PrivacyPolicy, &L::str_button_privacyPolicy},
    {&Canvas::text_panelAbout_Button_Back, &L::str_Back},
    // Exit question.
    {&Canvas::text_panelExit_ExitQuestion, &L::str_panelExit_Question},
    {&Canvas::text_panelExit_button_Yes, &L::str_panelExit_button_Yes},
    {&Canvas::text_panelExit_button_No, &L::str_panelExit_button_No},
    // How to play, and the game over's new best.
    {&Canvas::text_button_howToPlay, &L::str_howToPlay},
    {&Canvas::text_panelHowToPlay_Title, &L::str_howToPlay},
    {&Canvas::text_howToPlay_swap, &L::str_howToPlay_swap},
    {&Canvas::text_howToPlay_score, &L::str_howToPlay_score},
    {&Canvas::text_howToPlay_chains, &L::str_howToPlay_chains},
    {&Canvas::text_howToPlay_hint, &L::str_howToPlay_hint},
    {&Canvas::text_howToPlay_lives, &L::str_howToPlay_lives},
    {&Canvas::text_howToPlay_pause, &L::str_howToPlay_pause},
    {&Canvas::text_panelHowToPlay_button_Back, &L::str_Back},
    {&Canvas::text_newBest, &L::str_newBest},
};
}  // namespace

// Canvas is looked up on this component's own game object. SetLanguage dereferences the result
// without a test, so both components must sit on one object, and this has to run before a language
// is selected.
void LanguageController::OnCreate() { canvas = gameObject().GetComponent<Canvas>(); }

// A stored code that is none of the three leaves `lang` as it was. If nothing was selected before,
// `lang` is still empty, SetLanguage returns at once, and the labels keep the texts they already
// had.
void LanguageController::OnFirstEnable() { SelectLanguage(engine().prefs().GetString(keys::language)); }

// The numbers are positions in itemsLanguage, so its order and this list must change together. The
// comparison is exact: "UA" gives 1, while "ua" or an empty code gives nullopt. The optional keeps
// "no such language" apart from index 0, which is English.
std::optional<std::size_t> LanguageController::RecordIndex(const std::string& languageID) {
    if (languageID == "EN") return 0;
    if (languageID == "UA") return 1;
    if (languageID == "RU") return 2;
    return std::nullopt;
}

// Changes only what is shown; the preference is not written here, so a choice that is to outlast
// the session has to be stored by the caller.
void LanguageController::SelectLanguage(const std::string& languageID) {
    // An unknown code skips the assignment but not the rewrite below. After "EN", a call with "FR"
    // leaves `lang` at 0 and puts the English texts on the screen again.
    if (auto index = RecordIndex(languageID)) lang = index;
    SetLanguage();
}

// May be repeated at will: each text is assigned afresh from the record, not appended to what the
// label held, so changing back and forth leaves no trace of the earlier language.
void LanguageController::SetLanguage() {
    const ItemLanguage* l = language();
    // Without a selected record there is nothing to write, and the composed labels and the
    // platform texts are left alone too.
    if (!l) return;
    Canvas& c = *canvas;
    // The template argument is spelled out because it cannot be deduced through the conversion
    // from an array to a span; the row type of the table then picks the overload.
    PutTexts<Canvas>(c, *l, kStrings);
    // A row's suffix is added after the record's text: if str_Modes were "Modes", its row with ":"
    // would show "Modes:". Rows without a suffix add the empty default.
    PutTexts<Canvas>(c, *l, kLabels);
    // The one label whose text is more than the record's: the version follows its caption.
    if (c.text_version) c.text_version->text = l->str_version + ": " + engine().application().Version();
    // The labels the screen composes from the strings above.
    c.SetLives();
    // Like the calls around it, this rebuilds a label from strings that the first table has just
    // replaced. A new label put together in code needs such a refresh here as well, or it would
    // show the former language until something else rebuilt it.
    c.SetMode();
    // This component and the two panels below are optional to the screen, so each is refreshed
    // only where its reference is set.
    if (c.canvas_mainMenu_button_continue) c.canvas_mainMenu_button_continue->Initialization_Button_Continue();
    if (c.canvas_Panel_NewGame) c.canvas_Panel_NewGame->InitializationModeButtons();
    if (c.canvas_Panel_EndMoves) c.canvas_Panel_EndMoves->SetFinalScore();
    // What the platform draws itself: the share notice, the stand-in banner, a browser's store.
    engine().application().SetPlatformTexts(PlatformTextsOf(*l));
}

}  // namespace lumora
