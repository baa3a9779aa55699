/*
 * Lets the bot play mode 5 to the end under both policies, then checks its report and the table
 * printed from it. Both runs share the loaded game data and one store in a temporary folder.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TestWorld.h"
#include "app/autoplay/Autoplay.h"
#include "game/state/Global.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

GameData Data() {
    std::vector<std::string> errors;
    return *GameData::Load(LUMORA_DATA_DIR, errors);
}

// The bot plays whole very hard games, which run out of moves quickly,
// with every rest checked, and reports them.
TEST(Autoplay, PlaysWholeGamesAndChecksEveryRest) {
    testing::TempDir dir;
    const GameData data = Data();
    for (const auto policy : {AutoplayOptions::Policy::Hint, AutoplayOptions::Policy::Random}) {
        AutoplayOptions options;
        options.games = 2;
        options.modes = {5};
        options.policy = policy;
        options.check = true;
        options.prefsFile = dir.path / "bot.store";
        const auto reports = Autoplay(data, options);
        ASSERT_EQ(reports.size(), 1u);
        const ModeReport& r = reports[0];
        // The message is built only when the check fails, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(r.violations.empty()) << r.violations.front();
        EXPECT_EQ(r.games, 2);
        EXPECT_EQ(r.finished, 2);
        EXPECT_EQ(r.outOfMoves, 6) << "three lives a game";
        for (const int score : r.scores) EXPECT_GT(score, 0);
        std::ostringstream table;
        PrintReports(reports, options, table);
        EXPECT_NE(table.str().find("   5      2     2"), std::string::npos) << table.str();
    }
    // Global outlives the test, so it is reset for whatever runs next in this process.
    Global = GlobalState{};
}

}  // namespace
}  // namespace lumora
