// The start-up screen: consent on the first start, the wait before the game
// screen on later starts, its glow and its four texts.
#include <gtest/gtest.h>

#include "Player.h"
#include "engine/media/GlowVolume.h"
#include "engine/widgets/TextLabel.h"

namespace lumora {
namespace {

using testing::Program;
using testing::TempDir;

const std::string kAccept = "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy";
const std::string kDecline = "PreloadScene_FirstStart_PrivacyPolicy.Button_DeclinePrivacyPolicy";

// A program run on a store file that `seed` prepares beforehand, as an
// earlier run would have left it.
struct Start {
    explicit Start(const std::function<void(PrefStore&)>& seed = {}) {
        if (seed) {
            Log log;
            PrefStore prefs(file(), log);
            seed(prefs);
            prefs.Flush();
        }
    }
    std::filesystem::path file() const { return dir.path / "prefs.store"; }
    TempDir dir;
};

bool ConsentShown(Program& run) { return run.scene().Find("PanelPrivacyPolicy")->IsShown(); }
GlowVolume& Glow(Program& run) { return *run.scene().Find("VolumeLumora")->FindComponent<GlowVolume>(); }
const TextLabel& LabelOf(Program& run, const char* object) {
    return *run.scene().Find(object)->FindComponent<TextLabel>();
}

TEST(Startup, WithoutConsentNothingLoadsHoweverLongThePlayerWaits) {
    Start start;
    Program run(start.file());
    EXPECT_TRUE(ConsentShown(run));
    EXPECT_TRUE(run.prefs().HasKey(keys::isAcceptedPrivacyPolicy));
    EXPECT_EQ(run.prefs().GetInt(keys::isAcceptedPrivacyPolicy), 0);
    run.Frames(600);
    run.session.RunFrame(120);
    EXPECT_EQ(run.scene().name(), "PreloadScene");
    EXPECT_EQ(run.engine.loadedScenes(), (std::vector<std::string>{"PreloadScene"}));
    EXPECT_TRUE(ConsentShown(run));
    EXPECT_TRUE(run.platform.audio.played.empty());
}

TEST(Startup, AcceptingLoadsTheGameScreenInTheSameFrame) {
    Start start;
    Program run(start.file());
    run.Frames(10);
    run.Press(kAccept);
    EXPECT_EQ(run.prefs().GetInt(keys::isAcceptedPrivacyPolicy), 1);
    EXPECT_FALSE(ConsentShown(run));
    EXPECT_TRUE(run.platform.audio.played.empty()) << "the start-up screen's buttons play no click";
    run.Frames(1);
    EXPECT_EQ(run.scene().name(), "GameScene");
}

TEST(Startup, DecliningQuitsStoresNothingAndTheNextStartAsksAgain) {
    Start start;
    {
        Program run(start.file());
        run.Press(kDecline);
        EXPECT_TRUE(run.platform.application.QuitRequested());
        EXPECT_TRUE(run.engine.HasQuit());
        EXPECT_EQ(run.prefs().GetInt(keys::isAcceptedPrivacyPolicy), 0);
        EXPECT_EQ(run.prefs().entries().size(), 1u) << "only the consent key written at creation";
    }
    Program again(start.file());
    EXPECT_TRUE(ConsentShown(again));
    again.Frames(90);
    EXPECT_EQ(again.scene().name(), "PreloadScene");
}

TEST(Startup, TheLinkOpensThePrivacyPolicyWithoutAClick) {
    Start start;
    Program run(start.file());
    run.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_PrivacyPolicyLink");
    EXPECT_EQ(run.platform.application.opened, (std::vector<std::string>{run.data.app.privacyPolicyLink}));
    EXPECT_EQ(run.scene().name(), "PreloadScene");
}

// With consent given the game screen starts loading on the first frame at
// which the frame times add up to 1.5 seconds; it replaces the start-up
// screen at the next frame.
struct LoadAt {
    double frame;
    int framesToReach;
};

void ExpectLoadStartsInFrame(const LoadAt& row) {
    SCOPED_TRACE(row.frame);
    Start start([](PrefStore& prefs) { prefs.SetInt(keys::isAcceptedPrivacyPolicy, 1); });
    Program run(start.file(), row.frame);
    EXPECT_FALSE(ConsentShown(run));
    run.Frames(row.framesToReach - 1);
    EXPECT_EQ(run.scene().name(), "PreloadScene");
    run.Frames(1);
    EXPECT_EQ(run.scene().name(), "GameScene") << "the load starts in frame " << row.framesToReach;
}

TEST(Startup, LaterStartsLoadOnceOneAndAHalfSecondsHavePassed) {
    for (const LoadAt& row : {LoadAt{0.1, 15}, LoadAt{0.25, 6}, LoadAt{0.5, 3}, LoadAt{2.0, 1}}) {
        ExpectLoadStartsInFrame(row);
    }
}

// Frame times that binary fractions cannot hold exactly still add up to
// the wait on time, as every other wait of the game does.
TEST(Startup, AtTheDisplayRatesTheWaitEndsOnTheFrameThatReachesIt) {
    for (const LoadAt& row : {LoadAt{1.0 / 30, 45}, LoadAt{1.0 / 60, 90}, LoadAt{1.0 / 120, 180}, LoadAt{0.05, 30}}) {
        ExpectLoadStartsInFrame(row);
    }
}

TEST(Startup, TheGlowFollowsTheStoredSettings) {
    struct Row {
        const char* stored;
        std::function<void(PrefStore&)> seed;
        bool on;
        float weight;
    };
    const std::vector<Row> rows{
        {"nothing stored", {}, false, 1.0f},
        {"on at 0.4",
         [](PrefStore& p) {
             p.SetInt(keys::isLumora, 1);
             p.SetFloat(keys::volumeLumora, 0.4f);
         },
         true, 0.4f},
        {"off at 0.4",
         [](PrefStore& p) {
             p.SetInt(keys::isLumora, 0);
             p.SetFloat(keys::volumeLumora, 0.4f);
         },
         false, 1.0f},
        {"flag 2", [](PrefStore& p) { p.SetInt(keys::isLumora, 2); }, false, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Start start(row.seed);
        Program run(start.file());
        EXPECT_EQ(Glow(run).isGlobal, row.on);
        EXPECT_FLOAT_EQ(Glow(run).weight, row.weight);
    }
}

TEST(Startup, TheFourTextsComeFromTheStoredLanguage) {
    struct Row {
        const char* code;
        std::size_t record;
    };
    // With no code, or one that is not exactly one of the three, the screen
    // keeps the record it was built with: English.
    for (const Row& row : {Row{nullptr, 0}, Row{"EN", 0}, Row{"UA", 1}, Row{"RU", 2}, Row{"ua", 0}}) {
        SCOPED_TRACE(row.code ? row.code : "no code");
        const char* code = row.code;
        Start start([code](PrefStore& p) {
            if (code) p.SetString(keys::language, code);
        });
        Program run(start.file());
        const ItemLanguage& l = run.data.languages[row.record];
        EXPECT_EQ(LabelOf(run, "CreatedBy").text, l.str_createdByTavrin);
        EXPECT_EQ(LabelOf(run, "PrivacyPolicyLink").text, l.str_button_privacyPolicy);
        EXPECT_EQ(LabelOf(run, "ButtonAccept").text, l.str_button_Accept);
        EXPECT_EQ(LabelOf(run, "ButtonDecline").text, l.str_button_Decline);
        EXPECT_EQ(run.platform.application.platformTexts().progressNotKept, l.str_progressNotKept);
    }
}

}  // namespace
}  // namespace lumora
