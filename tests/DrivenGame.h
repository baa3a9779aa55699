#pragma once
// The headless driver in this test's process, answering into a string, and
// its answers read as JSON.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver/HeadlessDriver.h"
#include "game/state/Global.h"
#include "scenes/GameData.h"

namespace lumora {

inline GameData LoadData(const std::filesystem::path& folder = LUMORA_DATA_DIR) {
    std::vector<std::string> errors;
    auto data = GameData::Load(folder, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return *data;
}

struct Driven {
    explicit Driven(const std::filesystem::path& prefs, std::uint64_t seed = 7, std::string locale = "en",
                    GameData gameData = LoadData())
        : data(std::move(gameData)), driver(data, Options(prefs, seed, std::move(locale)), out) {}
    ~Driven() { Global = GlobalState{}; }

    static HeadlessDriver::Options Options(const std::filesystem::path& prefs, std::uint64_t seed, std::string locale) {
        HeadlessDriver::Options o;
        o.run.prefsFile = prefs;
        o.run.seed = seed;
        o.run.locale = std::move(locale);
        return o;
    }
    // Runs the lines and returns what they answered, one string a line.
    std::vector<std::string> Run(const std::vector<std::string>& lines) {
        out.str("");
        for (const auto& line : lines) driver.Execute(line);
        std::vector<std::string> answers;
        std::istringstream in(out.str());
        for (std::string a; std::getline(in, a);) answers.push_back(a);
        return answers;
    }
    std::string Ask(const std::string& query) {
        auto answers = Run({query});
        return answers.empty() ? std::string() : answers.back();
    }
    bool Shown(const std::string& field) { return Ask("state").find("\"" + field + "\"") != std::string::npos; }

    GameData data;
    std::ostringstream out;
    HeadlessDriver driver;
};

// Accepts the consent and starts a very hard game from the menu.
inline const std::vector<std::string> kFirstStart{
    "click PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy",
    "frames 2",
    "click Canvas_MainMenu.Button_NewGame",
    "click Canvas_Panel_NewGame.Button_Check_Mode(5)",
    "click Canvas_Panel_NewGame.Button_Play_NewGame",
};

// One query's answer, parsed; a test fails at once on an answer that is not JSON.
inline nlohmann::json AskJson(Driven& game, const std::string& query) {
    const std::string answer = game.Ask(query);
    auto parsed = nlohmann::json::parse(answer, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << query << " answered " << answer;
    return parsed;
}

}  // namespace lumora
