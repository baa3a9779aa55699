// No command of the driver can hang it or corrupt its clock: every time is
// a finite number in a sane range, every error names the value and quotes
// at most 200 characters of the line, and the run goes on.
#include <gtest/gtest.h>

#include <cmath>

#include "DrivenGame.h"
#include "TestWorld.h"

namespace lumora {
namespace {

using testing::TempDir;

struct BadTime {
    const char* command;
    const char* error;
};

// Before, a NaN frame time made every later settle answer "t": null and the
// swap never end; inf and 1e9 ran forever.
TEST(DriverInputBounds, EveryBadTimeIsRefusedAndTheClockGoesOn) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    game.Run(kFirstStart);
    const std::vector<BadTime> cases{
        {"frames 3 nan", "frames: nan is not a frame time from 0.0001 to 1 second"},
        {"frames 3 inf", "frames: inf is not a frame time from 0.0001 to 1 second"},
        {"frames 3 1e300", "frames: 1e300 is not a frame time from 0.0001 to 1 second"},
        {"frames 3 1e-300", "frames: 1e-300 is not a frame time from 0.0001 to 1 second"},
        {"frames 3 0", "frames: 0 is not a frame time from 0.0001 to 1 second"},
        {"frames 3 -0.1", "frames: -0.1 is not a frame time from 0.0001 to 1 second"},
        {"frames -1", "frames: -1 is not a number of frames"},
        {"frames 100000000", "frames: 100000000 frames of 0.03333333333333333 s are more than a day of game time"},
        {"frames 2000000000 0.5", "frames: 2000000000 frames of 0.5 s are more than a day of game time"},
        {"wait inf", "wait: inf is not a number of seconds from 0 to 86400 (one day)"},
        {"wait 1e9", "wait: 1e9 is not a number of seconds from 0 to 86400 (one day)"},
        {"wait nan", "wait: nan is not a number of seconds from 0 to 86400 (one day)"},
        {"wait -1", "wait: -1 is not a number of seconds from 0 to 86400 (one day)"},
        {"settle nan", "settle: nan is not a number of seconds from 0 to 86400 (one day)"},
        {"settle inf", "settle: inf is not a number of seconds from 0 to 86400 (one day)"},
        {"slide Canvas_Options.Slider_Sound_ChangeVolume nan", "slide needs a binding and a value"},
    };
    for (const BadTime& c : cases) {
        const auto answer = nlohmann::json::parse(game.Ask(c.command), nullptr, false);
        ASSERT_TRUE(answer.is_object()) << c.command;
        const std::string error = answer.value("error", "");
        EXPECT_TRUE(error.starts_with("line ") && error.ends_with(std::string(": ") + c.error)) << error;
    }
    const auto settled = AskJson(game, "settle");
    EXPECT_EQ(settled["settled"], true);
    ASSERT_TRUE(settled["t"].is_number());
    EXPECT_TRUE(std::isfinite(settled["t"].get<double>()));
    // The bounds themselves are times.
    EXPECT_TRUE(game.Run({"frames 2 0.0001", "frames 1 1", "wait 0", "settle 0"}).size() == 1);
}

// Before, an error answer echoed the whole line back, however long.
TEST(DriverInputBounds, AnErrorQuotesAtMost200CharactersOfTheLine) {
    TempDir dir;
    Driven game(dir.path / "p.store");
    const std::string huge(100000, 'x');
    for (const std::string& line : {huge, "click " + huge, "label " + huge, "shown " + huge, "slider " + huge,
                                    "slide " + huge + " 1", "frames " + huge, "wait " + huge, "settle " + huge}) {
        const std::string error = AskJson(game, line).value("error", "");
        EXPECT_NE(error.find(std::string(200, 'x') + "..."), std::string::npos) << error.substr(0, 80);
        EXPECT_LT(error.size(), 300u) << error.substr(0, 80);
    }
}

}  // namespace
}  // namespace lumora
