// The Lumora light shines with its stored strength on both screens, from
// the game screen's first frame on, whatever the slider showed before.
#include <gtest/gtest.h>

#include <sstream>

#include "DrivenGame.h"
#include "TestWorld.h"

namespace lumora {
namespace {

TEST(GlowStrength, TheGameScreenShinesWithTheStoredStrengthFromItsFirstFrame) {
    for (const float stored : {0.0f, 0.4f, 1.0f}) {
        testing::TempDir dir;
        Driven game(dir.path / "p.store");
        std::ostringstream strength;
        strength << stored;
        // The start-up screen reads the light when it opens: store it, then start again.
        game.Run({"set-pref int isLumora 1", "set-pref float volumeLumora " + strength.str(), "frames 1", "restart"});
        nlohmann::json glow = AskJson(game, "audio")["glow"];
        EXPECT_EQ(glow["global"], true);
        EXPECT_FLOAT_EQ(glow["weight"].get<float>(), stored) << "the start-up screen";

        game.Run({"click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy"});
        for (int frame = 0; AskJson(game, "state")["scene"] != "GameScene"; ++frame) {
            ASSERT_LT(frame, 10) << "the game screen loads";
            game.Run({"frames 1"});
        }
        glow = AskJson(game, "audio")["glow"];
        EXPECT_EQ(glow["global"], true);
        EXPECT_FLOAT_EQ(glow["weight"].get<float>(), stored) << "the game screen's first frame";

        game.Run({"click Canvas_MainMenu.Button_Options", "click Canvas_Options.Button_Lumora_On_Off"});
        EXPECT_EQ(AskJson(game, "audio")["glow"]["global"], false) << "switched off";
        game.Run({"click Canvas_Options.Button_Lumora_On_Off"});
        glow = AskJson(game, "audio")["glow"];
        EXPECT_EQ(glow["global"], true);
        EXPECT_FLOAT_EQ(glow["weight"].get<float>(), stored) << "off and on again keeps the stored strength";
        EXPECT_FLOAT_EQ(AskJson(game, "slider Canvas_Options.Slider_Lumora_ChangeVolume")["value"].get<float>(),
                        stored * 5);
    }
}

}  // namespace
}  // namespace lumora
