#pragma once
// The headless driver in this test's process, answering into a string, and
// its answers read as JSON.

#include <algorithm>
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

using Json = nlohmann::ordered_json;  // keeps the members in the order the driver wrote them

// One answer, parsed; a test fails at once on an answer that is not JSON.
inline Json ParseAnswer(const std::string& answer) {
    Json parsed = Json::parse(answer, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << answer;
    return parsed;
}

// The member `key` of an object, or null when the answer has none.
inline Json Member(const Json& object, const std::string& key) {
    return object.is_object() && object.contains(key) ? object[key] : Json();
}

// A field of `Global` in a `state` answer, or null.
inline Json GlobalField(const Json& state, const std::string& field) { return Member(Member(state, "global"), field); }

// Whether a `state` answer lists the panel among the shown ones.
inline bool IsShown(const Json& state, const std::string& field) {
    const Json shown = Member(state, "shown");
    return shown.is_array() && std::find(shown.begin(), shown.end(), field) != shown.end();
}

// "X Y" of a tile reference of `Global` in a `state` answer, as `touch`
// takes it; empty when the reference is null.
inline std::string CellOf(const Json& state, const std::string& field) {
    const Json cell = GlobalField(state, field);
    if (!cell.is_array() || cell.size() != 2) return {};
    return std::to_string(cell[0].get<int>()) + " " + std::to_string(cell[1].get<int>());
}

struct Driven {
    explicit Driven(const std::filesystem::path& prefs, std::uint64_t seed = 7, std::string locale = "en",
                    GameData gameData = LoadData())
        : data(std::move(gameData)), driver(data, Options(prefs, seed, std::move(locale)), out) {}
    explicit Driven(const HeadlessDriver::Options& options, GameData gameData = LoadData())
        : data(std::move(gameData)), driver(data, options, out) {}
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
    // The same, each answer parsed.
    std::vector<Json> RunJson(const std::vector<std::string>& lines) {
        std::vector<Json> answers;
        for (const std::string& answer : Run(lines)) answers.push_back(ParseAnswer(answer));
        return answers;
    }
    std::string Ask(const std::string& query) {
        auto answers = Run({query});
        return answers.empty() ? std::string() : answers.back();
    }
    Json AskJson(const std::string& query) { return ParseAnswer(Ask(query)); }
    bool Shown(const std::string& field) { return IsShown(AskJson("state"), field); }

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

inline Json AskJson(Driven& game, const std::string& query) { return game.AskJson(query); }

}  // namespace lumora
