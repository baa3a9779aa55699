// The driver's `--screen` is a device of that many pixels: the game is laid
// out in its reference resolution and letterboxed into it, as the window
// shows it, and every tap reaches the screen through the same letterbox.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrivenGame.h"
#include "TestWorld.h"

namespace lumora {
namespace {

using testing::TempDir;

// The consent panel's and the main menu's focus rings, the consent, a new
// game, then a touch on every cell (each selects its tile, a second touch
// lets it go).
std::vector<std::string> Script() {
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) lines.insert(lines.end(), {"key Tab", "state"});
    lines.insert(lines.end(), {"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy", "frames 2",
                               "prefs", "settle"});
    for (int i = 0; i < 8; ++i) lines.insert(lines.end(), {"key Tab", "state"});
    lines.insert(lines.end(), {"click Canvas_MainMenu.Button_NewGame", "click Canvas_Panel_NewGame.Button_Check_Mode(4)",
                               "click Canvas_Panel_NewGame.Button_Play_NewGame", "settle"});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::string cell = std::to_string(x) + " " + std::to_string(y);
            lines.insert(lines.end(), {"touch " + cell, "board", "touch " + cell, "board"});
        }
    }
    return lines;
}

std::vector<Json> Play(ScreenSize screen) {
    TempDir dir;
    HeadlessDriver::Options options;
    options.run.prefsFile = dir.path / "p.store";
    options.run.seed = 7;
    options.run.screen = screen;
    Driven game(options);
    return game.RunJson(Script());
}

std::vector<std::string> Focuses(const std::vector<Json>& answers, std::size_t from, std::size_t count) {
    std::vector<std::string> ring;
    for (std::size_t i = from; i < from + count; ++i) ring.push_back(Member(answers[i], "focus").get<std::string>());
    return ring;
}

TEST(DriverScreenSizes, TheDefaultScreenReachesEveryControlAndCell) {
    const std::vector<Json> answers = Play({1080, 1920});
    ASSERT_EQ(answers.size(), 4u + 2u + 8u + 1u + 64u * 2u);
    EXPECT_EQ(Focuses(answers, 0, 4),
              (std::vector<std::string>{"PreloadScene_FirstStart_PrivacyPolicy.Button_PrivacyPolicyLink",
                                        "PreloadScene_FirstStart_PrivacyPolicy.Button_DeclinePrivacyPolicy",
                                        "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy",
                                        "PreloadScene_FirstStart_PrivacyPolicy.Button_PrivacyPolicyLink"}));
    EXPECT_EQ(answers[4]["isAcceptedPrivacyPolicy"], 1);
    const std::vector<std::string> menu = Focuses(answers, 6, 8);
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Canvas_MainMenu.Button_Exit"), menu.end());
    for (int cell = 0; cell < 64; ++cell) {
        const Json& selected = answers[15 + 2 * static_cast<std::size_t>(cell)];
        const Json& released = answers[16 + 2 * static_cast<std::size_t>(cell)];
        EXPECT_EQ(selected["selected"], Json::array({cell % 8, cell / 8})) << "cell " << cell;
        EXPECT_TRUE(released["selected"].is_null()) << "cell " << cell;
    }
}

// Portrait, landscape, square, small and large: the same script answers
// alike on every screen.
TEST(DriverScreenSizes, EverySizeAnswersAsTheDefaultScreen) {
    const std::vector<Json> expected = Play({1080, 1920});
    const std::vector<ScreenSize> sizes{{720, 1280}, {1440, 2560}, {1260, 2240}, {1620, 2880}, {1080, 2340},
                                        {1920, 1080}, {800, 800},  {320, 480},   {2160, 3840}, {1081, 1919}};
    for (const ScreenSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::vector<Json> answers = Play(size);
        ASSERT_EQ(answers.size(), expected.size());
        for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], expected[i]) << "answer " << i;
    }
}

}  // namespace
}  // namespace lumora
