// The manual page is for players first: what the game is and how to play
// it, their options and keys, the files; the driver, the bot and the
// fixtures after, in a section of their own. It names every option --help
// lists, so the two cannot drift apart.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/options/ProgramOptions.h"

namespace lumora {
namespace {

// The page as a reader sees its words: roff's escaped minus and times plain.
std::string Page() {
    std::string text = testing::ReadFile(LUMORA_MANPAGE_FILE);
    for (const auto& [escaped, plain] : {std::pair{"\\-", "-"}, std::pair{"\\(mu", "×"}}) {
        for (std::size_t at = text.find(escaped); at != std::string::npos; at = text.find(escaped, at)) {
            text.replace(at, std::string(escaped).size(), plain);
        }
    }
    return text;
}

std::size_t Find(const std::string& page, const std::string& what) {
    const std::size_t at = page.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    EXPECT_EQ(page.find(what, at + 1), std::string::npos) << what << " twice";
    return at;
}

TEST(ManualPage, PutsThePlayerFirstAndTheTestingOptionsInASectionOfTheirOwn) {
    const std::string page = Page();
    ASSERT_FALSE(page.empty()) << LUMORA_MANPAGE_FILE;
    std::size_t last = 0;
    for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SS How to play", ".SH OPTIONS",
                                ".SH KEYS", ".SH FILES", ".SH TESTING AND MEASURING"}) {
        const std::size_t at = Find(page, section);
        EXPECT_GT(at, last) << section << " out of order";
        last = at;
    }
    const std::size_t files = page.find(".SH FILES");
    EXPECT_GT(page.find("prefs.store", files), files);
    EXPECT_GT(page.find("window.cfg", files), files);

    // Every option --help lists has an entry; the player's before the testing section.
    const std::size_t testing = page.find(".SH TESTING AND MEASURING");
    const std::string help = ParseOptions({"--help"}).output;
    const std::regex option(R"(\n  (?:-h, )?(--[a-z-]+))");
    const std::vector<std::string> players{"--help", "--version", "--prefs", "--seed", "--locale", "--window",
                                           "--software"};
    int named = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        // Its entry: a tagged paragraph that starts with its name.
        std::smatch entry;
        const std::regex tagged("\\.TP\n\\.B[IR]? [^\n]*" + name + "(?![a-z-])");
        ASSERT_TRUE(std::regex_search(page, entry, tagged)) << name << " has no entry in the manual page";
        const auto first = static_cast<std::size_t>(entry.position(0));
        const bool forPlayers = std::find(players.begin(), players.end(), name) != players.end();
        EXPECT_EQ(first < testing, forPlayers) << name;
        ++named;
    }
    EXPECT_GT(named, 20) << "the options were read from --help";
}

TEST(ManualPage, TellsHowToPlayWithTheGamesOwnNumbers) {
    const std::string page = Page();
    const std::size_t from = page.find(".SS How to play");
    const std::string rules = page.substr(from, page.find(".SH OPTIONS") - from);
    for (const char* rule : {"4 figures,\n×1;", "5 figures, ×2;", "6 figures, ×3;", "7 figures,\n×5;",
                             "8 figures, ×10.", "9 × the multiplier", "After 7 seconds", "three lives",
                             "final score", "new best"}) {
        EXPECT_NE(rules.find(rule), std::string::npos) << rule;
    }
}

// What lintian and man ask of a page: groff reads it without a warning.
TEST(ManualPage, GroffReadsItWithoutAWarning) {
    if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "no groff";
    const std::string command = std::string("groff -t -man -ww -z ") + LUMORA_MANPAGE_FILE + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) said += chunk;
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace lumora
