#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"

namespace lumora {

// Every interface text, in the order of the language records' files: the
// screens' texts, the credits' captions, then the texts the platform shows
// itself (the share notice, the stand-in banner, and a browser's word on
// a store it cannot keep), then how to play. A new
// text is one entry here, one line in each lang/*.lang file and one row of
// the language controller's tables for the label that shows it.
#define LUMORA_LANGUAGE_FIELDS(X)                                                                                 \
    X(str_languageName) X(str_veryEasyMode) X(str_easyMode) X(str_normalMode) X(str_hardMode) X(str_veryHardMode) \
    X(str_NewGame) X(str_Continue) X(str_BestRecords) X(str_Options) X(str_About) X(str_Exit) X(str_Play)         \
    X(str_Modes) X(str_VeryEasy) X(str_Easy) X(str_Normal) X(str_Hard) X(str_VeryHard)                            \
    X(str_DescriptionOfMode_figures) X(str_DescriptionOfMode_pointMultiplier) X(str_Back) X(str_outOfMoves)       \
    X(str_minusLife) X(str_reshuffle) X(str_noMoreLives) X(str_GameOver) X(str_BackToMainMenu) X(str_finalScore)  \
    X(str_newBest) X(str_Sound) X(str_Music) X(str_LumoraLight) X(str_ShapesColorMode) X(str_On) X(str_Off)       \
    X(str_Saturated) X(str_Medium) X(str_Dim) X(str_Language) X(str_NameOfGame_Lumora) X(str_NameOfGame_Quorbit)  \
    X(str_version) X(str_createdByTavrin) X(str_Downloads) X(str_Font) X(str_Sounds) X(str_Soundtracks)           \
    X(str_button_shareTheGame) X(str_button_rateTheGame) X(str_button_privacyPolicy) X(str_panelExit_Question)    \
    X(str_panelExit_button_Yes) X(str_panelExit_button_No) X(str_Lives) X(str_Life) X(str_Pause)                  \
    X(str_button_Accept) X(str_button_Decline) X(str_consentQuestion) X(str_creditFont) X(str_creditSound1)       \
    X(str_creditSound2) X(str_creditSoundtrack1) X(str_creditSoundtrack2) X(str_creditSoundtrack3)                \
    X(str_linkCopied) X(str_bannerTitle) X(str_bannerTagline) X(str_bannerAd) X(str_progressNotKept)              \
    X(str_openInAnotherTab) X(str_playHere) X(str_howToPlay)                                                      \
    X(str_howToPlay_swap) X(str_howToPlay_score) X(str_howToPlay_chains) X(str_howToPlay_hint)                    \
    X(str_howToPlay_lives) X(str_howToPlay_pause)

// One language's interface texts.
struct ItemLanguage {
#define LUMORA_DECLARE_FIELD(name) std::string name;
    LUMORA_LANGUAGE_FIELDS(LUMORA_DECLARE_FIELD)
#undef LUMORA_DECLARE_FIELD

#define LUMORA_COUNT_FIELD(name) +1
    static constexpr std::size_t kFieldCount = 0 LUMORA_LANGUAGE_FIELDS(LUMORA_COUNT_FIELD);
#undef LUMORA_COUNT_FIELD
    // Reads a record file; every missing or empty field is one error line.
    static std::optional<ItemLanguage> Load(const std::filesystem::path& file, std::vector<std::string>& errors);
    // The same for a record's text; `fileName` names it in the errors.
    static std::optional<ItemLanguage> Parse(std::string_view text, std::string fileName,
                                             std::vector<std::string>& errors);
};

// The texts the platform draws itself, in this language.
PlatformTexts PlatformTextsOf(const ItemLanguage& l);

// The three records in their fixed order: English, Ukrainian, Russian.
using LanguageRecords = std::array<ItemLanguage, 3>;
// The captions of the soundtrack credits, in the order of their links.
inline constexpr std::size_t kSoundtrackCredits = 3;
std::optional<LanguageRecords> LoadLanguageRecords(const std::filesystem::path& folder,
                                                   std::vector<std::string>& errors);

}  // namespace lumora
