#include <gtest/gtest.h>

#include "DrivenGame.h"
#include "TestWorld.h"

namespace lumora {
namespace {

// A restart ends the program and starts a new run: the game state is
// then what a program that has just started holds, whatever the last run
// left in it, and the game screen opens on it as it opens in a new program.
TEST(ProgramStart, ARestartBeginsOnTheStateOfAProgramThatHasJustStarted) {
    testing::TempDir dir;
    const std::filesystem::path prefs = dir.path / "p.store";
    Json afterRestart, afterRestartAtTheMenu;
    {
        Driven game(prefs);
        game.Run(kFirstStart);
        game.Run({"set-board 01234501 23450123 45012345 23450123 01224501 45013345 23430123 01234501", "touch 3 2",
                  "touch 4 2", "settle", "touch 0 0", "back", "click Canvas_MainMenu.Button_Options",
                  "click Canvas_Options.Button_ColorMode_On_Medium_Off(3)", "click Canvas_Options.Button_Sound_On_Off",
                  "click Canvas_Options.Button_Back"});
        const Json played = game.AskJson("state");
        ASSERT_GT(GlobalField(played, "score"), 0);
        ASSERT_EQ(GlobalField(played, "colorMode"), 3);
        ASSERT_EQ(GlobalField(played, "isSound"), false);
        ASSERT_EQ(GlobalField(played, "gameInProcess"), true);
        game.Run({"restart"});
        afterRestart = game.AskJson("state");
        game.Run({"settle"});
        afterRestartAtTheMenu = game.AskJson("state");
    }
    Driven fresh(prefs);
    EXPECT_EQ(afterRestart, fresh.AskJson("state"));
    fresh.Run({"settle"});
    EXPECT_EQ(afterRestartAtTheMenu, fresh.AskJson("state"));
    EXPECT_EQ(GlobalField(afterRestartAtTheMenu, "colorMode"), 3) << "the options panel has read the store";
    EXPECT_EQ(GlobalField(afterRestartAtTheMenu, "score"), 0) << "the score is read only to continue";
}

}  // namespace
}  // namespace lumora
