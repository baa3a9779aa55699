// The browser's fonts are cut down to the glyphs of the game's texts: every
// text either screen shows in every language, and every text of the
// language records (the platform's notices among them), has each of its
// characters in both cut fonts. A character drawn but cut away shows as
// an empty box.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <set>

#include "Player.h"
#include "scenes/PreloadScene.h"

namespace lumora {
namespace {

using testing::GameScreen;

// The code points of a UTF-8 text (the game's texts are valid UTF-8).
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

void AddLabels(Scene& scene, std::set<std::string>& texts) {
    scene.ForEachComponent([&](Component& component) {
        if (auto* label = dynamic_cast<TextLabel*>(&component)) texts.insert(label->text);
    });
}

// Every text the game draws in its three languages.
std::set<std::string> DrawnTexts() {
    std::set<std::string> texts;
    const GameData data = testing::LoadGameData();
    for (const ItemLanguage& record : data.languages) {
#define LUMORA_ADD_FIELD(name) texts.insert(record.name);
        LUMORA_LANGUAGE_FIELDS(LUMORA_ADD_FIELD)
#undef LUMORA_ADD_FIELD
    }
    for (const char* code : {"EN", "UA", "RU"}) {
        GameScreen game([&](PrefStore& prefs) { prefs.SetString(keys::language, code); });
        game.Press("Canvas_MainMenu.Button_BestRecords");
        AddLabels(game.scene(), texts);
    }
    for (const char* language : {"en", "uk", "ru"}) {
        testing::TestWorld world([&data](Scene& s) { BuildPreloadScene(s, data); }, {}, language);
        world.Frames(1);
        AddLabels(world.scene(), texts);
    }
    return texts;
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

TEST(CutFonts, EveryCharacterOfEveryTextInEveryLanguageIsInBothFonts) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::set<std::string> texts = DrawnTexts();
    ASSERT_GT(texts.size(), 100u);
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const std::string file = std::string(LUMORA_CUT_FONTS_DIR) + "/" + name;
        const std::unique_ptr<TTF_Font, FontCloser> font(TTF_OpenFont(file.c_str(), 20));
        ASSERT_TRUE(font) << file << ": " << TTF_GetError();
        std::set<std::uint32_t> missing;
        for (const std::string& text : texts) {
            for (const std::uint32_t point : CodePoints(text)) {
                if (point >= 0x20 && !TTF_GlyphIsProvided32(font.get(), point) && missing.insert(point).second) {
                    ADD_FAILURE() << name << " lacks U+" << std::hex << std::uppercase << point << " of \"" << text
                                  << "\"";
                }
            }
        }
    }
    TTF_Quit();
}

}  // namespace
}  // namespace lumora
