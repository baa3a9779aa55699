#include "ui/settings/LanguageController.h"

#include "game/state/PrefKeys.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_MainMenu_Continue.h"
#include "ui/screens/Canvas_Panel_NewGame.h"

namespace lumora {

namespace {
void Put(const Ref<TextLabel>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void LanguageController::OnCreate() { canvas = gameObject().GetComponent<Canvas>(); }

void LanguageController::OnFirstEnable() { SelectLanguage(engine().prefs().GetString(keys::language)); }

std::optional<std::size_t> LanguageController::RecordIndex(const std::string& languageID) {
    if (languageID == "EN") return 0;
    if (languageID == "UA") return 1;
    if (languageID == "RU") return 2;
    return std::nullopt;
}

void LanguageController::SelectLanguage(const std::string& languageID) {
    if (auto index = RecordIndex(languageID)) lang = index;
    SetLanguage();
}

void LanguageController::SetLanguage() {
    const ItemLanguage* l = language();
    if (!l) return;
    Canvas& c = *canvas;
    c.str_life = l->str_Life;
    c.str_lives = l->str_Lives;
    c.SetLives();
    c.str_veryEasyMode = l->str_veryEasyMode;
    c.str_easyMode = l->str_easyMode;
    c.str_normalMode = l->str_normalMode;
    c.str_hardMode = l->str_hardMode;
    c.str_veryHardMode = l->str_veryHardMode;
    c.SetMode();
    Put(c.text_buttonPause, l->str_Pause);

    Put(c.text_outOfMoves, l->str_outOfMoves);
    Put(c.text_minusLife, l->str_minusLife);
    Put(c.text_reshuffle, l->str_reshuffle);
    Put(c.text_noMoreLives, l->str_noMoreLives);
    Put(c.text_GameOver, l->str_GameOver);
    Put(c.text_BackToMainMenu, l->str_BackToMainMenu);

    Put(c.text_button_newGame, l->str_NewGame);
    Put(c.text_button_continue, l->str_Continue);
    if (c.canvas_mainMenu_button_continue) c.canvas_mainMenu_button_continue->Initialization_Button_Continue();
    Put(c.text_button_bestRecords, l->str_BestRecords);
    Put(c.text_button_options, l->str_Options);
    Put(c.text_button_about, l->str_About);
    Put(c.text_button_exit, l->str_Exit);

    Put(c.text_buttonPlayNewGame, l->str_Play);
    Put(c.text_modes, l->str_Modes + ":");
    Put(c.text_check_veryEasyMode, l->str_VeryEasy);
    Put(c.text_check_easyMode, l->str_Easy);
    Put(c.text_check_normalMode, l->str_Normal);
    Put(c.text_check_hardMode, l->str_Hard);
    Put(c.text_check_veryHardMode, l->str_VeryHard);
    c.str_destriptionOfMode_figures = l->str_DescriptionOfMode_figures;
    c.str_destriptionOfMode_pointMultiplier = l->str_DescriptionOfMode_pointMultiplier;
    if (c.canvas_Panel_NewGame) c.canvas_Panel_NewGame->InitializationModeButtons();
    Put(c.text_panelNewGame_buttonBack, l->str_Back);

    Put(c.text_panelBestRecords_BestRecords, l->str_BestRecords);
    Put(c.text_panelBestRecords_veryEasyMode, l->str_veryEasyMode);
    Put(c.text_panelBestRecords_easyMode, l->str_easyMode);
    Put(c.text_panelBestRecords_normalMode, l->str_normalMode);
    Put(c.text_panelBestRecords_hardMode, l->str_hardMode);
    Put(c.text_panelBestRecords_veryHardMode, l->str_veryHardMode);
    Put(c.text_panelBestRecords_button_Back, l->str_Back);

    Put(c.text_panelOptions_Options, l->str_Options);
    Put(c.text_panelOptions_Sound, l->str_Sound + ": ");
    Put(c.text_panelOptions_Music, l->str_Music + ": ");
    Put(c.text_panelOptions_LumoraLight, l->str_LumoraLight + ":");
    Put(c.text_ShapesColorMode, l->str_ShapesColorMode + ":");
    Put(c.text_musicOn, l->str_On);
    Put(c.text_musicOff, l->str_Off);
    Put(c.text_soundOn, l->str_On);
    Put(c.text_soundOff, l->str_Off);
    Put(c.text_lumoraOn, l->str_On);
    Put(c.text_lumoraOff, l->str_Off);
    Put(c.text_Saturated, l->str_Saturated);
    Put(c.text_Medium, l->str_Medium);
    Put(c.text_Dim, l->str_Dim);
    Put(c.text_panelOptions_Language, l->str_Language);
    Put(c.text_panelOptions_selectedLanguage, l->str_languageName);
    Put(c.text_panelOptions_button_Back, l->str_Back);

    Put(c.text_NameOfGame_Lumora, l->str_NameOfGame_Lumora);
    Put(c.text_NameOfGame_Quorbit, l->str_NameOfGame_Quorbit);
    Put(c.text_version, l->str_version + ": " + engine().application().Version());
    Put(c.text_createdByTavrin, l->str_createdByTavrin);
    Put(c.text_Downloads, l->str_Downloads + ":");
    Put(c.text_Font, l->str_Font + ":");
    Put(c.text_Sounds, l->str_Sounds + ":");
    Put(c.text_Soundtracks, l->str_Soundtracks + ":");
    Put(c.text_creditFont, l->str_creditFont);
    Put(c.text_creditSound1, l->str_creditSound1);
    Put(c.text_creditSound2, l->str_creditSound2);
    const std::string* soundtracks[] = {&l->str_creditSoundtrack1, &l->str_creditSoundtrack2, &l->str_creditSoundtrack3};
    static_assert(std::size(soundtracks) == kSoundtrackCredits);
    for (std::size_t i = 0; i < c.text_creditSoundtracks.size() && i < kSoundtrackCredits; ++i) {
        Put(c.text_creditSoundtracks[i], *soundtracks[i]);
    }
    Put(c.text_button_ShareTheGame, l->str_button_shareTheGame);
    Put(c.text_button_RateTheGame, l->str_button_rateTheGame);
    Put(c.text_button_PrivacyPolicy, l->str_button_privacyPolicy);
    Put(c.text_panelAbout_Button_Back, l->str_Back);

    Put(c.text_panelExit_ExitQuestion, l->str_panelExit_Question);
    Put(c.text_panelExit_button_Yes, l->str_panelExit_button_Yes);
    Put(c.text_panelExit_button_No, l->str_panelExit_button_No);

    engine().application().SetPlatformTexts({l->str_linkCopied, l->str_bannerTitle, l->str_bannerTagline, l->str_bannerAd});
}

}  // namespace lumora
