// The three languages: every label of both screens shows a text in each of
// them, the languages do not copy one another, every text of a record
// reaches the screen, and a change of language shows the screen exactly as
// a start in that language does.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Player.h"
#include "scenes/PreloadScene.h"
#include "ui/settings/LanguageController.h"

namespace lumora {
namespace {

using testing::GameScreen;

struct TextField {
    const char* name;
    std::string ItemLanguage::*text;
};
#define LUMORA_TEST_FIELD(name) TextField{#name, &ItemLanguage::name},
const std::vector<TextField> kTextFields{LUMORA_LANGUAGE_FIELDS(LUMORA_TEST_FIELD)};
#undef LUMORA_TEST_FIELD

const char* const kCodes[] = {"EN", "UA", "RU"};
const char* const kSystemLanguages[] = {"en", "uk", "ru"};

// Every text is translated, so no language may show another's text: a copy
// is a text someone forgot. Two kinds of text may coincide. Ukrainian and
// Russian write some words alike ("Назад", "Звук", "Шрифт", "Звуки",
// "Пауза"); everything else differs between them, the mode names too, whose
// adjectives are spelt differently in the two. And the game's name is not
// translated.
const std::set<std::string> kSharedByUkrainianAndRussian{"str_Back", "str_Sound", "str_Font", "str_Sounds",
                                                         "str_Pause", "str_bannerAd"};
const std::set<std::string> kSameInEveryLanguage{"str_NameOfGame_Lumora", "str_NameOfGame_Quorbit", "str_bannerTitle",
                                                 "str_creditFont"};
// Texts the platform draws itself rather than a label: the share notice,
// the stand-in banner and a browser's word on its store.
const std::set<std::string> kShownByThePlatform{"str_linkCopied",      "str_bannerTitle",      "str_bannerTagline",
                                                "str_bannerAd",        "str_progressNotKept", "str_openInAnotherTab",
                                                "str_playHere"};

// Labels whose text is no record's: counts and scores in digits, the
// version after the fixed "V. ", the language arrows, the credited font's
// own name and the game's name.
bool IsLanguageNeutral(const std::string& path) {
    for (const char* neutral : {"PanelTop/NumberOfLives", "/Score", "Version/Text", "LanguageLeft",
                                "LanguageRight", "Content/FontCredit", "NameLumora", "NameQuorbit"}) {
        if (path.ends_with(neutral)) return true;
    }
    return false;
}

std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    return parent && parent->parent() ? PathOf(*parent) + "/" + object.name() : object.name();
}

struct Shown {
    std::string path;
    std::string text;
};

// Every label of the screen, in creation order, with its text.
std::vector<Shown> Labels(Scene& scene) {
    std::vector<Shown> labels;
    scene.ForEachComponent([&](Component& component) {
        if (auto* label = dynamic_cast<TextLabel*>(&component)) labels.push_back({PathOf(label->gameObject()), label->text});
    });
    return labels;
}

// The game screen in the language `code`, every panel filled
// (the best scores are written when their panel opens).
std::vector<Shown> GameScreenLabels(const std::string& code, GameData data = testing::LoadGameData(), int lives = 3) {
    GameScreen game(
        [&](PrefStore& prefs) {
            prefs.SetString(keys::language, code);
            prefs.SetInt(keys::currentLives, lives);
        },
        std::move(data));
    game.Press("Canvas_MainMenu.Button_BestRecords");
    return Labels(game.scene());
}

// The start-up screen on a first start on a device in `systemLanguage`.
std::vector<Shown> StartupLabels(const std::string& systemLanguage, GameData data = testing::LoadGameData()) {
    testing::TestWorld world([&data](Scene& s) { BuildPreloadScene(s, data); }, {}, systemLanguage);
    world.Frames(1);
    return Labels(world.scene());
}

TEST(Language, EveryTextOfARecordIsItsOwnLanguage) {
    const LanguageRecords records = testing::LoadGameData().languages;
    const ItemLanguage &en = records[0], &uk = records[1], &ru = records[2];
    for (const TextField& field : kTextFields) {
        SCOPED_TRACE(field.name);
        EXPECT_FALSE(en.*field.text == "" || uk.*field.text == "" || ru.*field.text == "");
        if (kSameInEveryLanguage.count(field.name)) {
            EXPECT_EQ(uk.*field.text, en.*field.text);
            EXPECT_EQ(ru.*field.text, en.*field.text);
            continue;
        }
        EXPECT_NE(uk.*field.text, en.*field.text) << "left in English";
        EXPECT_NE(ru.*field.text, en.*field.text) << "left in English";
        if (!kSharedByUkrainianAndRussian.count(field.name)) {
            EXPECT_NE(ru.*field.text, uk.*field.text) << "the Ukrainian text copied";
        }
    }
}

TEST(Language, EveryLabelOfBothScreensShowsATextInEveryLanguageAndNoneIsLeftInEnglish) {
    for (const bool startup : {false, true}) {
        SCOPED_TRACE(startup ? "start-up screen" : "game screen");
        std::vector<std::vector<Shown>> byLanguage;
        for (std::size_t record = 0; record < 3; ++record) {
            byLanguage.push_back(startup ? StartupLabels(kSystemLanguages[record]) : GameScreenLabels(kCodes[record]));
        }
        ASSERT_EQ(byLanguage[1].size(), byLanguage[0].size());
        ASSERT_EQ(byLanguage[2].size(), byLanguage[0].size());
        for (std::size_t i = 0; i < byLanguage[0].size(); ++i) {
            const std::string& path = byLanguage[0][i].path;
            const std::string &en = byLanguage[0][i].text, &uk = byLanguage[1][i].text, &ru = byLanguage[2][i].text;
            SCOPED_TRACE(path + ": \"" + en + "\", \"" + uk + "\", \"" + ru + "\"");
            EXPECT_FALSE(en.empty() || uk.empty() || ru.empty());
            if (IsLanguageNeutral(path)) continue;
            EXPECT_NE(uk, en);
            EXPECT_NE(ru, en);
        }
    }
}

// A record whose every text is its own field's name shows where each text goes.
ItemLanguage Marked() {
    ItemLanguage marked;
    for (const TextField& field : kTextFields) marked.*field.text = std::string("<") + field.name + ">";
    return marked;
}

TEST(Language, EveryTextOfARecordReachesTheScreensWithItsSeparator) {
    GameData data = testing::LoadGameData();
    data.languages[0] = Marked();
    std::set<std::string> shown;
    // The lives word depends on the count: one life and three.
    for (int lives : {1, 3}) {
        for (const Shown& label : GameScreenLabels("EN", data, lives)) shown.insert(label.text);
    }
    for (const Shown& label : StartupLabels("en", data)) shown.insert(label.text);

    for (const TextField& field : kTextFields) {
        if (kShownByThePlatform.count(field.name)) continue;  // TheTextsThePlatformDrawsFollowTheLanguage
        const std::string marker = std::string("<") + field.name + ">";
        const bool reached =
            std::any_of(shown.begin(), shown.end(), [&](const std::string& text) { return text.find(marker) != std::string::npos; });
        EXPECT_TRUE(reached) << field.name << " is shown by no label";
    }
    // A caption's separator: a colon and a blank, or a colon alone.
    for (const std::string expected :
         {"<str_Sound>: ", "<str_Music>: ", "<str_LumoraLight>:", "<str_ShapesColorMode>:", "<str_Modes>:",
          "<str_Downloads>:", "<str_Font>:", "<str_Sounds>:", "<str_Soundtracks>:",
          "<str_version>: " LUMORA_VERSION, "<str_DescriptionOfMode_figures>: 6",
          "<str_DescriptionOfMode_pointMultiplier>: 3"}) {
        EXPECT_TRUE(shown.count(expected)) << expected;
    }
}

TEST(Language, TheTextsThePlatformDrawsFollowTheLanguage) {
    GameScreen game([](PrefStore& prefs) { prefs.SetString(keys::language, "EN"); });
    game.Press("Canvas_MainMenu.Button_Options");
    for (const auto& [button, record] : std::vector<std::pair<std::string, std::size_t>>{
             {"Canvas_Options.Button_ChoseLanguage_Right", 1}, {"Canvas_Options.Button_ChoseLanguage_Right", 2}}) {
        game.Press(button);
        const ItemLanguage& l = game.data.languages[record];
        const PlatformTexts& shown = game.platform.application.platformTexts();
        SCOPED_TRACE(l.str_languageName);
        EXPECT_EQ(shown.linkCopied, l.str_linkCopied);
        EXPECT_EQ(shown.bannerTitle, l.str_bannerTitle);
        EXPECT_EQ(shown.bannerTagline, l.str_bannerTagline);
        EXPECT_EQ(shown.bannerAd, l.str_bannerAd);
        EXPECT_EQ(shown.progressNotKept, l.str_progressNotKept);
        EXPECT_EQ(shown.openInAnotherTab, l.str_openInAnotherTab);
        EXPECT_EQ(shown.playHere, l.str_playHere);
    }
    GameData data = testing::LoadGameData();
    data.languages[0] = Marked();
    GameScreen marked([](PrefStore& prefs) { prefs.SetString(keys::language, "EN"); }, data);
    const PlatformTexts& p = marked.platform.application.platformTexts();
    for (const TextField& field : kTextFields) {
        if (!kShownByThePlatform.count(field.name)) continue;
        const std::string marker = std::string("<") + field.name + ">";
        EXPECT_TRUE(p.linkCopied == marker || p.bannerTitle == marker || p.bannerTagline == marker ||
                    p.bannerAd == marker || p.progressNotKept == marker || p.openInAnotherTab == marker ||
                    p.playHere == marker)
            << field.name << " reaches the platform";
    }
}

TEST(Language, EachStoredCodeSelectsItsRecord) {
    struct Row {
        const char* code;
        std::size_t record;
        const char* name;
    };
    for (const Row& row : {Row{"EN", 0, "English"}, Row{"UA", 1, "Українська"}, Row{"RU", 2, "Русский"}}) {
        SCOPED_TRACE(row.code);
        const std::string code = row.code;
        GameScreen game([code](PrefStore& prefs) { prefs.SetString(keys::language, code); });
        ASSERT_TRUE(game.canvas().languageController->language());
        EXPECT_EQ(game.canvas().languageController->language()->str_languageName,
                  game.data.languages[row.record].str_languageName);
        EXPECT_EQ(game.canvas().text_panelOptions_selectedLanguage->text, row.name);
    }
}

std::vector<Shown> PickVeryHardAndOpenTheOptions(GameScreen& game) {
    game.Press("Canvas_MainMenu.Button_NewGame");
    game.Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", 5));
    game.Press("Canvas_Panel_NewGame.Button_Back");
    game.Press("Canvas_MainMenu.Button_Options");
    return Labels(game.scene());
}

void ExpectSameTexts(const std::vector<Shown>& shown, const std::vector<Shown>& expected) {
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].text, expected[i].text) << shown[i].path;
}

TEST(Language, TheButtonsStepThroughTheCycleAndEveryTextFollowsAtOnce) {
    auto oneLifeIn = [](std::string code) {
        return [code](PrefStore& prefs) {
            prefs.SetString(keys::language, code);
            prefs.SetInt(keys::currentLives, 1);
        };
    };
    // The screen as a start in each language shows it, in the same state.
    std::map<std::string, std::vector<Shown>> startedIn;
    for (const char* code : kCodes) {
        GameScreen reference(oneLifeIn(code));
        startedIn[code] = PickVeryHardAndOpenTheOptions(reference);
    }
    struct Row {
        const char* button;
        std::vector<std::pair<std::string, std::size_t>> steps;  // stored code, record shown
    };
    for (const Row& row : {Row{"Canvas_Options.Button_ChoseLanguage_Left", {{"RU", 2}, {"UA", 1}, {"EN", 0}}},
                           Row{"Canvas_Options.Button_ChoseLanguage_Right", {{"UA", 1}, {"RU", 2}, {"EN", 0}}}}) {
        SCOPED_TRACE(row.button);
        GameScreen game(oneLifeIn("EN"));
        // A pick the descriptions must keep through every change.
        PickVeryHardAndOpenTheOptions(game);
        for (const auto& [code, record] : row.steps) {
            SCOPED_TRACE(code);
            const long clicks = game.Clicks();
            game.Press(row.button);
            EXPECT_EQ(game.Clicks(), clicks + 1);
            EXPECT_EQ(game.prefs().GetString(keys::language), code);
            ExpectSameTexts(Labels(game.scene()), startedIn[code]);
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
        const std::vector<Shown> before = Labels(game.scene());
        game.prefs().SetString(keys::language, odd);
        for (const char* button : {"Canvas_Options.Button_ChoseLanguage_Left", "Canvas_Options.Button_ChoseLanguage_Right"}) {
            game.Press(button);
            EXPECT_EQ(game.prefs().GetString(keys::language), odd);
            ExpectSameTexts(Labels(game.scene()), before);
        }
    }
}

}  // namespace
}  // namespace lumora
