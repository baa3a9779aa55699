// The three languages on the game screen: every text of a record on its
// label, the separators, the lives word and the language buttons' cycle.
#include <gtest/gtest.h>

#include "Player.h"

namespace lumora {
namespace {

using testing::GameScreen;

struct Text {
    std::string where;
    std::string shown;
    std::string expected;
};

// What each label and string of the game screen must read in record `l`;
// the two description lines end in the mode's numbers, the lives word
// follows the stored lives.
std::vector<Text> Expected(const Canvas& c, const ItemLanguage& l, int lives) {
    const std::string version = std::string(LUMORA_VERSION);
    std::vector<Text> texts{
        {"selected language", c.text_panelOptions_selectedLanguage->text, l.str_languageName},
        {"mode name 1", c.str_veryEasyMode, l.str_veryEasyMode},
        {"mode name 2", c.str_easyMode, l.str_easyMode},
        {"mode name 3", c.str_normalMode, l.str_normalMode},
        {"mode name 4", c.str_hardMode, l.str_hardMode},
        {"mode name 5", c.str_veryHardMode, l.str_veryHardMode},
        {"records row 1", c.text_panelBestRecords_veryEasyMode->text, l.str_veryEasyMode},
        {"records row 2", c.text_panelBestRecords_easyMode->text, l.str_easyMode},
        {"records row 3", c.text_panelBestRecords_normalMode->text, l.str_normalMode},
        {"records row 4", c.text_panelBestRecords_hardMode->text, l.str_hardMode},
        {"records row 5", c.text_panelBestRecords_veryHardMode->text, l.str_veryHardMode},
        {"game view mode", c.text_gameModeInProcess->text, l.str_normalMode},
        {"menu mode line", c.text_currentMode->text, l.str_normalMode},
        {"new game", c.text_button_newGame->text, l.str_NewGame},
        {"continue", c.text_button_continue->text, l.str_Continue},
        {"best records", c.text_button_bestRecords->text, l.str_BestRecords},
        {"records title", c.text_panelBestRecords_BestRecords->text, l.str_BestRecords},
        {"options", c.text_button_options->text, l.str_Options},
        {"options title", c.text_panelOptions_Options->text, l.str_Options},
        {"about", c.text_button_about->text, l.str_About},
        {"exit", c.text_button_exit->text, l.str_Exit},
        {"play", c.text_buttonPlayNewGame->text, l.str_Play},
        {"modes", c.text_modes->text, l.str_Modes + ":"},
        {"check 1", c.text_check_veryEasyMode->text, l.str_VeryEasy},
        {"check 2", c.text_check_easyMode->text, l.str_Easy},
        {"check 3", c.text_check_normalMode->text, l.str_Normal},
        {"check 4", c.text_check_hardMode->text, l.str_Hard},
        {"check 5", c.text_check_veryHardMode->text, l.str_VeryHard},
        {"figures caption", c.str_destriptionOfMode_figures, l.str_DescriptionOfMode_figures},
        {"multiplier caption", c.str_destriptionOfMode_pointMultiplier, l.str_DescriptionOfMode_pointMultiplier},
        {"figures line", c.text_descriptionOfMode_figures->text,
         l.str_DescriptionOfMode_figures + ": " + std::to_string(Global.numberOfFigures)},
        {"multiplier line", c.text_descriptionOfMode_pointMultiplier->text,
         l.str_DescriptionOfMode_pointMultiplier + ": " + std::to_string(Global.modeScoreMultiple)},
        {"new game back", c.text_panelNewGame_buttonBack->text, l.str_Back},
        {"records back", c.text_panelBestRecords_button_Back->text, l.str_Back},
        {"options back", c.text_panelOptions_button_Back->text, l.str_Back},
        {"about back", c.text_panelAbout_Button_Back->text, l.str_Back},
        {"out of moves", c.text_outOfMoves->text, l.str_outOfMoves},
        {"minus life", c.text_minusLife->text, l.str_minusLife},
        {"reshuffle", c.text_reshuffle->text, l.str_reshuffle},
        {"no more lives", c.text_noMoreLives->text, l.str_noMoreLives},
        {"game over", c.text_GameOver->text, l.str_GameOver},
        {"back to menu", c.text_BackToMainMenu->text, l.str_BackToMainMenu},
        {"sound caption", c.text_panelOptions_Sound->text, l.str_Sound + ": "},
        {"music caption", c.text_panelOptions_Music->text, l.str_Music + ": "},
        {"glow caption", c.text_panelOptions_LumoraLight->text, l.str_LumoraLight + ":"},
        {"colours caption", c.text_ShapesColorMode->text, l.str_ShapesColorMode + ":"},
        {"sound on", c.text_soundOn->text, l.str_On},
        {"music on", c.text_musicOn->text, l.str_On},
        {"glow on", c.text_lumoraOn->text, l.str_On},
        {"sound off", c.text_soundOff->text, l.str_Off},
        {"music off", c.text_musicOff->text, l.str_Off},
        {"glow off", c.text_lumoraOff->text, l.str_Off},
        {"saturated", c.text_Saturated->text, l.str_Saturated},
        {"medium", c.text_Medium->text, l.str_Medium},
        {"dim", c.text_Dim->text, l.str_Dim},
        {"language caption", c.text_panelOptions_Language->text, l.str_Language},
        {"title 1", c.text_NameOfGame_Lumora->text, l.str_NameOfGame_Lumora},
        {"title 2", c.text_NameOfGame_Quorbit->text, l.str_NameOfGame_Quorbit},
        {"version", c.text_version->text, l.str_version + ": " + version},
        {"created by", c.text_createdByTavrin->text, l.str_createdByTavrin},
        {"downloads", c.text_Downloads->text, l.str_Downloads + ":"},
        {"font", c.text_Font->text, l.str_Font + ":"},
        {"sounds", c.text_Sounds->text, l.str_Sounds + ":"},
        {"soundtracks", c.text_Soundtracks->text, l.str_Soundtracks + ":"},
        {"share", c.text_button_ShareTheGame->text, l.str_button_shareTheGame},
        {"rate", c.text_button_RateTheGame->text, l.str_button_rateTheGame},
        {"privacy policy", c.text_button_PrivacyPolicy->text, l.str_button_privacyPolicy},
        {"exit question", c.text_panelExit_ExitQuestion->text, l.str_panelExit_Question},
        {"exit yes", c.text_panelExit_button_Yes->text, l.str_panelExit_button_Yes},
        {"exit no", c.text_panelExit_button_No->text, l.str_panelExit_button_No},
        {"life word", c.str_life, l.str_Life},
        {"lives word", c.str_lives, l.str_Lives},
        {"lives label", c.text_Lives->text, lives == 1 ? l.str_Life : l.str_Lives},
        {"pause", c.text_buttonPause->text, l.str_Pause},
        {"font credit", c.text_creditFont->text, l.str_creditFont},
        {"sound credit 1", c.text_creditSound1->text, l.str_creditSound1},
        {"sound credit 2", c.text_creditSound2->text, l.str_creditSound2},
        {"soundtrack credit 1", c.text_creditSoundtracks.at(0)->text, l.str_creditSoundtrack1},
        {"soundtrack credit 2", c.text_creditSoundtracks.at(1)->text, l.str_creditSoundtrack2},
        {"soundtrack credit 3", c.text_creditSoundtracks.at(2)->text, l.str_creditSoundtrack3},
    };
    return texts;
}

// The texts the platform draws itself: the share notice and the stand-in banner.
std::vector<Text> ExpectedOfThePlatform(const PlatformTexts& p, const ItemLanguage& l) {
    return {{"share notice", p.linkCopied, l.str_linkCopied},
            {"banner title", p.bannerTitle, l.str_bannerTitle},
            {"banner tagline", p.bannerTagline, l.str_bannerTagline},
            {"banner mark", p.bannerAd, l.str_bannerAd}};
}

void ExpectLanguage(GameScreen& game, std::size_t record) {
    const ItemLanguage& l = game.data.languages[record];
    for (const Text& t : Expected(game.canvas(), l, game.Lives())) {
        EXPECT_EQ(t.shown, t.expected) << t.where << " in " << l.str_languageName;
    }
    for (const Text& t : ExpectedOfThePlatform(game.platform.application.platformTexts(), l)) {
        EXPECT_EQ(t.shown, t.expected) << t.where << " in " << l.str_languageName;
        EXPECT_FALSE(t.shown.empty()) << t.where << " in " << l.str_languageName;
    }
}

TEST(Language, EachStoredCodeAppliesItsRecordToEveryText) {
    struct Row {
        const char* code;
        std::size_t record;
        const char* name;
    };
    for (const Row& row : {Row{"EN", 0, "English"}, Row{"UA", 1, "Українська"}, Row{"RU", 2, "Русский"}}) {
        SCOPED_TRACE(row.code);
        const std::string code = row.code;
        GameScreen game([code](PrefStore& prefs) { prefs.SetString(keys::language, code); });
        EXPECT_EQ(game.canvas().text_panelOptions_selectedLanguage->text, row.name);
        ExpectLanguage(game, row.record);
    }
}

TEST(Language, TheButtonsStepThroughTheCycleAndEveryTextFollowsAtOnce) {
    struct Row {
        const char* button;
        std::vector<std::pair<std::string, std::size_t>> steps;  // stored code, record shown
    };
    for (const Row& row : {Row{"Canvas_Options.Button_ChoseLanguage_Left", {{"RU", 2}, {"UA", 1}, {"EN", 0}}},
                           Row{"Canvas_Options.Button_ChoseLanguage_Right", {{"UA", 1}, {"RU", 2}, {"EN", 0}}}}) {
        SCOPED_TRACE(row.button);
        GameScreen game([](PrefStore& prefs) {
            prefs.SetString(keys::language, "EN");
            prefs.SetInt(keys::currentLives, 1);
        });
        // A pick the descriptions must keep through every change.
        game.Press("Canvas_MainMenu.Button_NewGame");
        game.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 5));
        game.Press("Canvas_Panel_NewGame.Button_Back");
        game.Press("Canvas_MainMenu.Button_Options");
        for (const auto& [code, record] : row.steps) {
            SCOPED_TRACE(code);
            const long clicks = game.Clicks();
            game.Press(row.button);
            EXPECT_EQ(game.Clicks(), clicks + 1);
            EXPECT_EQ(game.prefs().GetString(keys::language), code);
            ExpectLanguage(game, record);
            EXPECT_EQ(game.canvas().text_Lives->text, game.data.languages[record].str_Life);
            EXPECT_TRUE(game.canvas().text_descriptionOfMode_figures->text.ends_with(": 8"));
            EXPECT_TRUE(game.canvas().text_descriptionOfMode_pointMultiplier->text.ends_with(": 10"));
            EXPECT_FLOAT_EQ(game.canvas().text_button_continue->color.a, game.canvas().alphaChanelMin);
            EXPECT_FALSE(game.canvas().text_button_continue->touchable);
        }
    }
}

TEST(Language, TheLivesWordSwitchesAtExactlyOneLife) {
    GameScreen game([](PrefStore& prefs) { prefs.SetString(keys::language, "RU"); });
    const ItemLanguage& ru = game.data.languages[2];
    game.PlayNewGame(3);
    EXPECT_EQ(game.canvas().text_Lives->text, ru.str_Lives);
    for (const auto& [livesAfter, word] : std::vector<std::pair<int, std::string>>{{2, ru.str_Lives}, {1, ru.str_Life}}) {
        game.RunOutOfMoves();
        game.Press("Canvas_Panel_EndMoves.Button_Reshuffle");
        EXPECT_EQ(game.canvas().text_numberOfLives->text, std::to_string(livesAfter));
        EXPECT_EQ(game.canvas().text_Lives->text, word);
    }
    game.RunOutOfMoves();
    EXPECT_EQ(game.canvas().text_numberOfLives->text, "0");
    EXPECT_EQ(game.canvas().text_Lives->text, ru.str_Lives);
}

TEST(Language, ACodeThatIsNotOneOfTheThreeKeepsTheLanguageInForce) {
    for (const char* odd : {"ua", "en", "ru", "", "DE", "EN "}) {
        SCOPED_TRACE(std::string("\"") + odd + "\"");
        GameScreen game([](PrefStore& prefs) { prefs.SetString(keys::language, "RU"); });
        game.Press("Canvas_MainMenu.Button_Options");
        game.prefs().SetString(keys::language, odd);
        for (const char* button : {"Canvas_Options.Button_ChoseLanguage_Left", "Canvas_Options.Button_ChoseLanguage_Right"}) {
            game.Press(button);
            EXPECT_EQ(game.prefs().GetString(keys::language), odd);
            ExpectLanguage(game, 2);
        }
    }
}

}  // namespace
}  // namespace lumora
