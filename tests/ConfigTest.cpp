// The configuration files: what a reader accepts, and for each fault an
// author can make the one line that names it. Each bad file is the shipped
// file with one line changed, so the line shown is the only problem.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "TestWorld.h"
#include "engine/ConfigFile.h"
#include "scenes/AppConfig.h"
#include "scenes/GameConfig.h"

namespace lumora {
namespace {

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty text and no error here; the check of the shipped files then fails on it.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `text` with the line that sets `key` replaced by `line` (removed when
// empty), or with `line` added when `key` is empty.
std::string Edited(const std::string& text, const std::string& key, const std::string& line) {
    // The added line goes straight behind the text, so the text must end in a newline or the two
    // would run together.
    if (key.empty()) return text + line + "\n";
    std::istringstream in(text);
    std::string out;
    bool found = false;
    for (std::string current; std::getline(in, current);) {
        // The key must stand at the very start of the line with one space before the equals sign.
        // Including " =" keeps a key from matching a longer one: "links.store" does not match
        // "links.storeWeb = ...".
        if (current.starts_with(key + " =")) {
            found = true;
            if (!line.empty()) out += line + "\n";
        } else {
            // getline drops the newline, so it is put back; the result ends in one even if the
            // text did not.
            out += current + "\n";
        }
    }
    // Without this check, a key renamed in the shipped file would leave the text unchanged, and
    // the failure would seem to lie in the reader.
    EXPECT_TRUE(found) << key << " is not in the shipped file";
    return out;
}

// One row: a single edit to a shipped file and the complete message it must cause, file name
// included.
struct BadFile {
    const char* file;  // game.cfg or app.cfg
    const char* key;   // the line changed; empty: a line added
    std::string line;  // its new text; empty: the line removed
    std::string error;
};

// The reader of the file a ConfigFile was parsed from.
bool Read(ConfigFile& file, std::vector<std::string>& errors) {
    // The name given to ConfigFile::Parse does two jobs: it picks the reader here and it appears
    // in the messages. Names other than game.cfg go to the AppConfig reader.
    if (file.fileName() == "game.cfg") return GameConfig::Read(file, errors).has_value();
    return AppConfig::Read(file, errors).has_value();
}

TEST(ConfigFiles, EachFaultIsOneLineNamingTheFileAndTheKey) {
    // Some rows sit close together on purpose. Nine saturated colours pass the minimum of eight
    // and fail for differing from the other intensities, while seven medium ones must give the
    // count message alone, not both. "#5e849" is a digit short, "#5e84g1" has the right length but
    // a letter that is not hexadecimal. A sound with nothing after the equals sign has no value,
    // whereas a pair of quotes is one value that is empty.
    const std::vector<BadFile> table{
        {"game.cfg", "board.sizeX", "board.sizeX = 2", "CONFIG: game.cfg: board.sizeX: '2' is not a whole number from 3 to 16"},
        {"game.cfg", "board.sizeX", "board.sizeX = 17", "CONFIG: game.cfg: board.sizeX: '17' is not a whole number from 3 to 16"},
        {"game.cfg", "board.sizeX", "board.sizeX = 8.5", "CONFIG: game.cfg: board.sizeX: '8.5' is not a whole number from 3 to 16"},
        {"game.cfg", "board.sizeX", "board.sizeX = +8", "CONFIG: game.cfg: board.sizeX: '+8' is not a whole number from 3 to 16"},
        {"game.cfg", "board.sizeY", "board.sizeY = 1", "CONFIG: game.cfg: board.sizeY: '1' is not a whole number from 2 to 16"},
        {"game.cfg", "board.sizeY", "board.sizeY = 99999999999",
         "CONFIG: game.cfg: board.sizeY: '99999999999' is not a whole number from 2 to 16"},
        {"game.cfg", "board.sizeY", "", "CONFIG: game.cfg: board.sizeY: missing"},
        {"game.cfg", "board.figures", "board.figures = figure_0 figure_1 figure_2 figure_3 figure_4 figure_5 figure_6",
         "CONFIG: game.cfg: board.figures: 8 values needed, 7 given"},
        {"game.cfg", "colors.saturated", "colors.saturated = #ff475a #ffd642 #53db73 #5291ff #b370ff #ff8e3d #3cd6c2 #ff80c8 #4dcfff",
         "CONFIG: game.cfg: colors: the three intensities must list the same number of colours"},
        {"game.cfg", "colors.medium", "colors.medium = #d9727c #d9c26f #6eba80 #779bd9 #ae89d9 #d9996c #60b6ab",
         "CONFIG: game.cfg: colors.medium: 8 values needed, 7 given"},
        {"game.cfg", "colors.dim", "colors.dim = #915d62 #91865c #567d5f #607291 #7c6991 #91715a #4e7a74 #916d82 #5e849 #835f86",
         "CONFIG: game.cfg: colors.dim: '#5e849' is not a colour like #ff8800 or #ff8800cc"},
        {"game.cfg", "colors.dim", "colors.dim = #915d62 #91865c #567d5f #607291 #7c6991 #91715a #4e7a74 #916d82 #5e84g1 #835f86",
         "CONFIG: game.cfg: colors.dim: '#5e84g1' is not a colour like #ff8800 or #ff8800cc"},
        {"game.cfg", "tile.speedTileFall", "tile.speedTileFall = 0",
         "CONFIG: game.cfg: tile.speedTileFall: '0' is not a number from 0.1 to 1000"},
        {"game.cfg", "tile.speedTileMove", "tile.speedTileMove = nan",
         "CONFIG: game.cfg: tile.speedTileMove: 'nan' is not a number from 0.1 to 1000"},
        {"game.cfg", "tile.speedTileMove", "tile.speedTileMove = 6 cells",
         "CONFIG: game.cfg: tile.speedTileMove: '6 cells' is not a number from 0.1 to 1000"},
        {"game.cfg", "canvas.alphaChanelMin", "canvas.alphaChanelMin = 1.5",
         "CONFIG: game.cfg: canvas.alphaChanelMin: '1.5' is not a number from 0 to 1"},
        {"game.cfg", "canvas.colorsModes", "canvas.colorsModes = #6fe3a1 #5ec8ff #ffd95e #ff9a52",
         "CONFIG: game.cfg: canvas.colorsModes: 5 values needed, 4 given"},
        {"game.cfg", "sounds.click", "sounds.click =", "CONFIG: game.cfg: sounds.click: 1 values needed, 0 given"},
        {"game.cfg", "sounds.lifeWasted", "sounds.lifeWasted = life wasted",
         "CONFIG: game.cfg: sounds.lifeWasted: one value expected, 2 given (quote a text with spaces)"},
        {"game.cfg", "sounds.lifeWasted", "sounds.lifeWasted = \"\"", "CONFIG: game.cfg: sounds.lifeWasted: is empty"},
        {"game.cfg", "music.tracks", "", "CONFIG: game.cfg: music.tracks: missing"},
        {"app.cfg", "links.site", "links.site = \"https://tavrin.example/", 
         "CONFIG: app.cfg: links.site: a quoted text is not closed or has an unknown escape"},
        {"app.cfg", "links.site", "links.site = \"https:\\/\\/tavrin.example/\"",
         "CONFIG: app.cfg: links.site: a quoted text is not closed or has an unknown escape"},
        {"app.cfg", "links.privacyPolicy", "links.privacyPolicy = \"\"", "CONFIG: app.cfg: links.privacyPolicy: is empty"},
        {"app.cfg", "app.packageId", "", "CONFIG: app.cfg: app.packageId: missing"},
        {"app.cfg", "ads.isTest", "ads.isTest = yes", "CONFIG: app.cfg: ads.isTest: 'yes' is neither true nor false"},
        {"app.cfg", "ads.isTest", "ads.isTest = True", "CONFIG: app.cfg: ads.isTest: 'True' is neither true nor false"},
        {"app.cfg", "credits.fontLink", "credits.fontLink = dejavu fonts",
         "CONFIG: app.cfg: credits.fontLink: one value expected, 2 given (quote a text with spaces)"},
        {"app.cfg", "credits.soundtrackLinks", "credits.soundtrackLinks = \"https://tavrin.example/1\" \"https://tavrin.example/2\"",
         "CONFIG: app.cfg: credits.soundtrackLinks: one address is needed for each of the 3 soundtrack captions"},
        {"app.cfg", "credits.soundtrackLinks", "credits.soundtrackLinks =",
         "CONFIG: app.cfg: credits.soundtrackLinks: 1 values needed, 0 given"},
        {"app.cfg", "about.speedScroolDownloads", "about.speedScroolDownloads = -0.025",
         "CONFIG: app.cfg: about.speedScroolDownloads: '-0.025' is not a number from 0 to 10"},
        {"app.cfg", "startup.timeToLoad", "startup.timeToLoad = 61",
         "CONFIG: app.cfg: startup.timeToLoad: '61' is not a number from 0 to 60"},
        {"app.cfg", "startup.timeToLoad", "startup.timeToLoad = inf",
         "CONFIG: app.cfg: startup.timeToLoad: 'inf' is not a number from 0 to 60"},
    };
    // The shipped texts are kept by file name and must first read without an error. Only then can
    // a message in the second loop be blamed on the edited line.
    std::map<std::string, std::string> shipped;
    for (const char* fileName : {"game.cfg", "app.cfg"}) {
        shipped[fileName] = ReadText(std::filesystem::path(LUMORA_DATA_DIR) / fileName);
        ConfigFile file = ConfigFile::Parse(shipped[fileName], fileName);
        std::vector<std::string> errors;
        EXPECT_TRUE(Read(file, errors)) << fileName;
        // ASSERT stops the test before the table if a shipped file is faulty. What follows << is
        // evaluated only when the check fails, so front() is not called on an empty list.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    for (const BadFile& bad : table) {
        SCOPED_TRACE(std::string(bad.file) + ": " + (bad.line.empty() ? std::string(bad.key) + " removed" : bad.line));
        // Parsed afresh for each row, because a ConfigFile gathers errors as it is read and would
        // carry them into the next row.
        ConfigFile file = ConfigFile::Parse(Edited(shipped[bad.file], bad.key, bad.line), bad.file);
        std::vector<std::string> errors;
        EXPECT_FALSE(Read(file, errors)) << "a faulty file must give no configuration";
        // The whole list is compared, so a second message that merely follows from the first fault
        // fails the row too.
        EXPECT_EQ(errors, std::vector<std::string>{bad.error});
    }
}

TEST(AppConfig, EveryIdInAStoreAddressBecomesThePackage) {
    const std::string shipped = ReadText(std::filesystem::path(LUMORA_DATA_DIR) / "app.cfg");
    // The inner call changes the package and the outer one the web address, in the same text. The
    // address holds {id} twice, to show that replacing does not stop at the first, and {idle},
    // which begins with the same letters and must stay.
    ConfigFile file = ConfigFile::Parse(
        Edited(Edited(shipped, "app.packageId", "app.packageId = a.b"), "links.storeWeb",
               "links.storeWeb = \"https://s.example/{id}?again={id}&{idle}\""),
        "app.cfg");
    std::vector<std::string> errors;
    const auto app = AppConfig::Read(file, errors);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->storeWebLink, "https://s.example/a.b?again=a.b&{idle}");
    // This address was not edited: the new package must reach the shipped one as well.
    EXPECT_EQ(app->storeAppLink, "market://details?id=a.b");
}

// The typed readers on their own, at the edges of what they accept.
TEST(ConfigFile, ReadersAcceptTheirWholeRangeAndNothingBeyond) {
    // read calls one typed reader and checks the value it returns; the loop below checks the
    // message. A refused row is therefore tested for both.
    struct Case {
        const char* value;
        std::function<void(ConfigFile&)> read;
        std::string error;  // empty: accepted
    };
    // The inner lambda copies the bounds, since it runs after this call has returned. For a
    // refused value the reader returns the lower bound, so such rows expect min: "17" in 3 to 16
    // gives 3.
    auto asInt = [](int min, int max, int expected) {
        return [=](ConfigFile& f) { EXPECT_EQ(f.Int("k", min, max), expected); };
    };
    // The values are compared exactly. As a float, 0.1 is slightly above the double 0.1, so a
    // reader that compared a double with the float bound would refuse "0.1" at its own minimum.
    auto asFloat = [](float min, float max, float expected) {
        return [=](ConfigFile& f) { EXPECT_EQ(f.Float("k", min, max), expected); };
    };
    // The least count is 0, so a broken quotation, which gives an empty list, causes no second
    // message about missing values.
    auto asStrings = [](std::vector<std::string> expected) {
        return [=](ConfigFile& f) { EXPECT_EQ(f.Strings("k", 0), expected); };
    };
    // 2147483648 is one above the largest int and must be refused, not wrapped to a negative
    // number. In the quoted row the file holds backslash escapes for a quote, a backslash and a
    // newline, and each becomes one character; a tab escape is not among those accepted.
    const std::vector<Case> cases{
        {"3", asInt(3, 16, 3), ""},
        {"16", asInt(3, 16, 16), ""},
        {"-7", asInt(-10, 0, -7), ""},
        {"17", asInt(3, 16, 3), "'17' is not a whole number from 3 to 16"},
        {"2", asInt(3, 16, 3), "'2' is not a whole number from 3 to 16"},
        {"0x10", asInt(0, 100, 0), "'0x10' is not a whole number from 0 to 100"},
        {"2147483648", asInt(0, std::numeric_limits<int>::max(), 0),
         "'2147483648' is not a whole number from 0 to 2147483647"},
        {"0.1", asFloat(0.1f, 1000, 0.1f), ""},
        {"1e3", asFloat(0.1f, 1000, 1000), ""},
        {"1000.01", asFloat(0.1f, 1000, 0.1f), "'1000.01' is not a number from 0.1 to 1000"},
        {"", asFloat(0, 1, 0), "'' is not a number from 0 to 1"},
        {"\"a b\" c \"q\\\"\\\\\\n\"", asStrings({"a b", "c", "q\"\\\n"}), ""},
        {"\"tab\\t\"", asStrings({}), "a quoted text is not closed or has an unknown escape"},
        {"\"ends in \\", asStrings({}), "a quoted text is not closed or has an unknown escape"},
        {"#ff8800 #FF880080", [](ConfigFile& f) {
             // Hexadecimal 88 is 136 and 80 is 128, each divided by 255. Six digits leave alpha at
             // 1, eight set it, and capital letters read the same as small ones.
             EXPECT_EQ(f.Colors("k", 2), (std::vector<Rgba>{{1, 136 / 255.0f, 0, 1}, {1, 136 / 255.0f, 0, 128 / 255.0f}}));
         }, ""},
        {"#ff88", [](ConfigFile& f) { EXPECT_TRUE(f.Colors("k", 1).empty()); },
         "'#ff88' is not a colour like #ff8800 or #ff8800cc"},
        {"ff8800", [](ConfigFile& f) { EXPECT_TRUE(f.Colors("k", 1).empty()); },
         "'ff8800' is not a colour like #ff8800 or #ff8800cc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("k = ") + c.value);
        // Each value is wrapped in what a reader must drop: a comment and a blank line before it,
        // an indent, trailing spaces and a carriage return. A carriage return left in place would
        // turn "3" into a refused number.
        ConfigFile file = ConfigFile::Parse(std::string("# a comment\n\n  k = ") + c.value + "  \r\n", "t.cfg");
        c.read(file);
        if (c.error.empty()) {
            EXPECT_TRUE(file.errors().empty()) << file.errors().front();
        } else {
            // The rows hold only the end of the message; the file name and key in front are the
            // same for all of them.
            EXPECT_EQ(file.errors(), std::vector<std::string>{"CONFIG: t.cfg: k: " + c.error});
        }
    }
}

TEST(ConfigFile, ALineThatSetsNothingOrSetsAKeyAgainIsNamedByItsNumber) {
    ConfigFile file = ConfigFile::Parse("# sizes\nsizeX = 8\nsizeX 8\n\n= 8\n  sizeX = 9\nsizeY = 8", "t.cfg");
    // These errors come from parsing alone, before a typed reader is called, and stand in the
    // order of the lines.
    EXPECT_EQ(file.errors(), (std::vector<std::string>{"CONFIG: t.cfg: line 3: expected KEY = VALUE",
                                                       "CONFIG: t.cfg: line 5: expected KEY = VALUE",
                                                       "CONFIG: t.cfg: line 6: sizeX is given twice"}));
    // A key given twice is listed once, at the place of its first setting.
    EXPECT_EQ(file.keys(), (std::vector<std::string>{"sizeX", "sizeY"}));
    EXPECT_EQ(file.Int("sizeX", 3, 16), 8) << "the first setting holds";
}

TEST(ConfigFile, AFileThatCannotBeReadGivesNoConfigurationAndSaysSoFirst) {
    testing::TempDir dir;
    const std::filesystem::path absent = dir.path / "absent.cfg";
    std::vector<std::string> errors;
    EXPECT_FALSE(GameConfig::Load(absent, errors));
    // ASSERT, because front() on an empty list is undefined. Only the first message is checked,
    // which leaves room for others behind it.
    ASSERT_FALSE(errors.empty());
    // A failed load names the full path, where the faults inside a file name just the file.
    EXPECT_EQ(errors.front(), "CONFIG: " + absent.string() + ": cannot be read: it does not exist");
}

}  // namespace
}  // namespace lumora
