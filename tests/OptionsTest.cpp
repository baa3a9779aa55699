// The options panel: sound, music and the glow light with their volumes,
// the tiles' colour intensity, and the sounds its switches make.
#include <gtest/gtest.h>

#include "Player.h"
#include "engine/media/AudioSource.h"
#include "engine/media/GlowVolume.h"
#include "engine/media/SpriteRenderer.h"
#include "ui/settings/Canvas_Options.h"
#include "ui/settings/SoundPlayer.h"
#include "ui/settings/SoundtrackPlayer.h"

namespace lumora {
namespace {

using testing::GameScreen;

// All three helpers look the object up through the canvas on each call and return a reference into
// the game, so the result must not outlive the GameScreen passed in.
AudioSource& Effects(GameScreen& game) { return *game.canvas().soundPlayer->soundPlayer; }
AudioSource& Music(GameScreen& game) { return *game.canvas().soundtrackPlayer->audioPlayer; }
GlowVolume& Glow(GameScreen& game) { return *game.canvas().postProc_volumeLumora; }

// The chosen label of an on/off pair is opaque, the other dimmed.
void ExpectChosen(GameScreen& game, const TextLabel& chosen, const TextLabel& other) {
    // The comparison takes alphaChanelMin from the canvas itself, so the check still holds if the
    // dimmed level is changed there.
    EXPECT_FLOAT_EQ(chosen.color.a, 1.0f);
    EXPECT_FLOAT_EQ(other.color.a, game.canvas().alphaChanelMin);
}

// A game with the options panel already open. The press in the constructor makes a click of its
// own, so the click counts in the tests below start from 1, not 0.
struct OpenOptions : GameScreen {
    explicit OpenOptions(std::function<void(PrefStore&)> seed = {}) : GameScreen(std::move(seed)) {
        Press("Canvas_MainMenu.Button_Options");
    }
    // Moves a slider by feeding a slide event into one engine frame. The value is in the slider's
    // own units, where 5 is full volume, not in the 0 to 1 range of the stored volumes.
    void Slide(const Ref<Slider>& slider, float value) {
        engine.RunFrame(dt, FrameInput{false, {SlideEvent{slider, value}}});
    }
};

TEST(Options, AFirstStartShowsSoundAndMusicOnGlowOffAndMediumColours) {
    OpenOptions game;
    const Canvas& c = game.canvas();
    ExpectChosen(game, *c.text_soundOn, *c.text_soundOff);
    ExpectChosen(game, *c.text_musicOn, *c.text_musicOff);
    ExpectChosen(game, *c.text_lumoraOff, *c.text_lumoraOn);
    EXPECT_FLOAT_EQ(c.text_Medium->color.a, 1.0f);
    EXPECT_FLOAT_EQ(c.text_Saturated->color.a, c.alphaChanelMin);
    EXPECT_FLOAT_EQ(c.text_Dim->color.a, c.alphaChanelMin);
    EXPECT_TRUE(c.GO_slider_soundVolume->IsShown());
    EXPECT_TRUE(c.GO_slider_musicVolume->IsShown());
    EXPECT_FALSE(c.GO_slider_lumoraVolume->IsShownSelf());

    EXPECT_TRUE(Global.isSound);
    EXPECT_TRUE(Global.isMusic);
    EXPECT_EQ(Global.colorMode, 2);
    // A slider stands at five times its volume: 0.8 puts the sound slider at 4, 0.6 the music
    // slider at 3, and the glow's weight of 1 its slider at 5.
    EXPECT_FLOAT_EQ(Global.volumeSound, 0.8f);
    EXPECT_FLOAT_EQ(Global.volumeMusic, 0.6f);
    EXPECT_FLOAT_EQ(c.slider_soundVolume->value(), 4.0f);
    EXPECT_FLOAT_EQ(c.slider_musicVolume->value(), 3.0f);
    EXPECT_FLOAT_EQ(c.slider_lumoraVolume->value(), 5.0f);
    // The glow is off through isGlobal alone. Its weight keeps the full strength, so a zero weight
    // must not be taken as the sign of a glow that is switched off.
    EXPECT_FALSE(Glow(game).isGlobal);
    EXPECT_FLOAT_EQ(Glow(game).weight, 1.0f);
}

// Setting a slider from the store is what hands each volume to its source
// and the glow weight to the glow; an unchanged slider hands nothing on.
TEST(Options, StoredVolumesReachTheSourcesAndTheGlowAtStart) {
    // None of the stored values equals a first start's 0.8, 0.6 or 1, so a default left in place
    // fails the checks. The sound's 0.25 is 1.25 on the slider, which also shows that the position
    // is not rounded to whole steps on its way to the source.
    GameScreen game([](PrefStore& prefs) {
        prefs.SetFloat(keys::volumeSound, 0.25f);
        prefs.SetFloat(keys::volumeMusic, 0.4f);
        prefs.SetInt(keys::isLumora, 1);
        prefs.SetFloat(keys::volumeLumora, 0.4f);
    });
    EXPECT_FLOAT_EQ(Effects(game).volume(), 0.25f);
    EXPECT_FLOAT_EQ(Music(game).volume(), 0.4f);
    EXPECT_TRUE(Glow(game).isGlobal);
    EXPECT_FLOAT_EQ(Glow(game).weight, 0.4f);
    EXPECT_FLOAT_EQ(game.canvas().slider_lumoraVolume->value(), 2.0f);
    // Filling the slider from the store must leave the stored number as it was: 0.4 becomes
    // position 2, and 2 / 5 is 0.4 again.
    EXPECT_FLOAT_EQ(game.prefs().GetFloat(keys::volumeLumora), 0.4f);

    // Zero is the special case: the slider does not change, so the weight has to reach the glow by
    // some way other than the slider's notification.
    GameScreen dark([](PrefStore& prefs) {
        prefs.SetInt(keys::isLumora, 1);
        prefs.SetFloat(keys::volumeLumora, 0);
    });
    EXPECT_FLOAT_EQ(dark.canvas().slider_lumoraVolume->value(), 0.0f);
    EXPECT_FLOAT_EQ(Glow(dark).weight, 0.0f) << "the stored strength, though a slider already at 0 notifies nothing";
}

TEST(Options, SwitchingSoundOffIsSilentAndSwitchingItOnClicks) {
    OpenOptions game;
    // The click that opened the panel must still be sounding here, or the later check that
    // switching off cuts it would pass without proving anything.
    ASSERT_EQ(game.Clicks(), 1);
    ASSERT_TRUE(Effects(game).IsPlaying());
    const std::string binding = "Canvas_Options.Button_Sound_On_Off";
    game.Press(binding);
    EXPECT_EQ(game.Clicks(), 1);
    EXPECT_FALSE(Effects(game).IsPlaying()) << "switching off cuts the sounding effect";
    EXPECT_EQ(game.prefs().GetInt(keys::isSound), 0);
    EXPECT_FALSE(Global.isSound);
    ExpectChosen(game, *game.canvas().text_soundOff, *game.canvas().text_soundOn);
    EXPECT_FALSE(game.canvas().GO_slider_soundVolume->IsShownSelf());

    game.Press("Canvas_Options.Button_ChoseLanguage_Left");
    EXPECT_EQ(game.Clicks(), 1) << "with sound off no button clicks";

    // This press clicks although sound was off when it came. Sound_ClickButton plays nothing while
    // Global.isSound is false, so the flag has to be set before the click is asked for.
    game.Press(binding);
    EXPECT_EQ(game.Clicks(), 2);
    EXPECT_EQ(game.prefs().GetInt(keys::isSound), 1);
    EXPECT_TRUE(Global.isSound);
    ExpectChosen(game, *game.canvas().text_soundOn, *game.canvas().text_soundOff);
    EXPECT_TRUE(game.canvas().GO_slider_soundVolume->IsShownSelf());
}

TEST(Options, MusicOffStopsTheTrackAndOnRestartsIt) {
    OpenOptions game;
    ASSERT_TRUE(Music(game).IsPlaying());
    // Kept to show below that switching music back on starts the same clip again and does not move
    // on to another.
    const std::string track = Music(game).clip;
    const std::string binding = "Canvas_Options.Button_Music_On_Off";
    game.Press(binding);
    EXPECT_FALSE(Music(game).IsPlaying());
    EXPECT_EQ(game.prefs().GetInt(keys::isMusic), 0);
    EXPECT_FALSE(Global.isMusic);
    EXPECT_FALSE(game.canvas().GO_slider_musicVolume->IsShownSelf());
    ExpectChosen(game, *game.canvas().text_musicOff, *game.canvas().text_musicOn);
    // One click from opening the panel and one from this switch: music being off does not silence
    // the buttons.
    EXPECT_EQ(game.Clicks(), 2);
    const long tracks = game.Played("track_");
    // Long enough for a following track to show itself: in the single-track test at the end of the
    // file, 100 frames see at least ten track starts.
    game.Frames(90);
    EXPECT_EQ(game.Played("track_"), tracks) << "no track is chosen while music is off";

    game.Press(binding);
    // One new track start is recorded, and the click comes after it as the last entry, so the
    // restart happens before the switch's own sound.
    EXPECT_EQ(game.Played("track_"), tracks + 1);
    EXPECT_EQ(game.platform.audio.played.back().substr(0, 6), "click_");
    EXPECT_EQ(Music(game).clip, track);
    EXPECT_TRUE(Music(game).IsPlaying());
    EXPECT_EQ(game.prefs().GetInt(keys::isMusic), 1);
    EXPECT_TRUE(game.canvas().GO_slider_musicVolume->IsShownSelf());
}

TEST(Options, TheGlowSwitchDecidesFromTheStore) {
    struct Row {
        int stored, after;
    };
    // Exactly 1 counts as on. The switch turns 1 into 0 and any other number here, 7 and -1
    // included, into 1, so a stray value in the store reads as off and is put right by one press.
    for (const Row& row : {Row{0, 1}, Row{1, 0}, Row{7, 1}, Row{-1, 1}}) {
        SCOPED_TRACE(row.stored);
        const int stored = row.stored;
        OpenOptions game([stored](PrefStore& prefs) { prefs.SetInt(keys::isLumora, stored); });
        game.Press("Canvas_Options.Button_Lumora_On_Off");
        const bool on = row.after == 1;
        EXPECT_EQ(game.prefs().GetInt(keys::isLumora), row.after);
        EXPECT_EQ(Glow(game).isGlobal, on);
        EXPECT_EQ(game.canvas().GO_slider_lumoraVolume->IsShownSelf(), on);
        const Canvas& c = game.canvas();
        ExpectChosen(game, on ? *c.text_lumoraOn : *c.text_lumoraOff, on ? *c.text_lumoraOff : *c.text_lumoraOn);
        EXPECT_EQ(game.Clicks(), 2);
    }
}

TEST(Options, VolumeSlidersStoreAFifthOfTheirValueAndLeaveTheSwitchesAlone) {
    struct Row {
        const char* slider;
        float value;
        float volume;
    };
    // Each volume is value / 5: 5 gives 1, 2.5 gives 0.5 and 1 gives 0.2. The two zero rows matter
    // most, since a silent slider must not turn into a switch that is off.
    for (const Row& row : {Row{"sound", 5, 1.0f}, Row{"sound", 0, 0.0f}, Row{"music", 5, 1.0f}, Row{"music", 0, 0.0f},
                           Row{"music", 2.5f, 0.5f}, Row{"glow", 1, 0.2f}, Row{"glow", 5, 1.0f}}) {
        SCOPED_TRACE(std::string(row.slider) + " " + std::to_string(row.value));
        // The glow is seeded on because a first start has it off, and the glow rows check that
        // sliding leaves it on. Each row gets a fresh game, so no volume carries over from the row
        // before.
        OpenOptions game([](PrefStore& prefs) { prefs.SetInt(keys::isLumora, 1); });
        const Canvas& c = game.canvas();
        const std::string name = row.slider;
        if (name == "sound") {
            game.Slide(c.slider_soundVolume, row.value);
            EXPECT_FLOAT_EQ(game.prefs().GetFloat(keys::volumeSound), row.volume);
            EXPECT_FLOAT_EQ(Global.volumeSound, row.volume);
            EXPECT_FLOAT_EQ(Effects(game).volume(), row.volume);
            // At volume 0 the sound is still switched on, both in the running state and in the
            // store.
            EXPECT_TRUE(Global.isSound);
            EXPECT_EQ(game.prefs().GetInt(keys::isSound), 1);
        } else if (name == "music") {
            game.Slide(c.slider_musicVolume, row.value);
            EXPECT_FLOAT_EQ(game.prefs().GetFloat(keys::volumeMusic), row.volume);
            EXPECT_FLOAT_EQ(Global.volumeMusic, row.volume);
            EXPECT_FLOAT_EQ(Music(game).volume(), row.volume);
            EXPECT_TRUE(Global.isMusic);
            EXPECT_EQ(game.prefs().GetInt(keys::isMusic), 1);
        } else {
            game.Slide(c.slider_lumoraVolume, row.value);
            EXPECT_FLOAT_EQ(game.prefs().GetFloat(keys::volumeLumora), row.volume);
            EXPECT_FLOAT_EQ(Glow(game).weight, row.volume);
            EXPECT_TRUE(Glow(game).isGlobal);
        }
    }
}

TEST(Options, EachIntensityButtonStoresItsNumberAndLightsItsLabel) {
    struct Row {
        int number;
        // A pointer to the canvas member, so the loop below can go through the three labels and
        // tell the chosen one by comparing pointers.
        Ref<TextLabel> Canvas::*chosen;
    };
    OpenOptions game;
    Canvas& c = game.canvas();
    // The order 1, 3, 2 makes each press a real change. A game starts at 2, so pressing 2 first
    // would pass even if the button did nothing.
    for (const Row& row : {Row{1, &Canvas::text_Dim}, Row{3, &Canvas::text_Saturated}, Row{2, &Canvas::text_Medium}}) {
        SCOPED_TRACE(row.number);
        game.Press(BindingName("Canvas_Options.Button_ColorMode_On_Medium_Off", row.number));
        game.Frames(4);  // the press's blink is over
        EXPECT_EQ(game.prefs().GetInt(keys::colorMode), row.number);
        EXPECT_EQ(Global.colorMode, row.number);
        for (const auto label : {&Canvas::text_Saturated, &Canvas::text_Medium, &Canvas::text_Dim}) {
            EXPECT_FLOAT_EQ((c.*label)->color.a, label == row.chosen ? 1.0f : c.alphaChanelMin);
        }
    }
    // One click for opening the panel and three for the intensity buttons.
    EXPECT_EQ(game.Clicks(), 4);
    // Recolouring is tied to the intensity, not to a running game: choosing one from the main menu
    // must not mark a game as started.
    EXPECT_FALSE(Global.gameInProcess);
}

// The blink of a pressed intensity label must not light it again once
// another intensity has been chosen meanwhile.
TEST(Options, TwoQuickIntensityPressesLeaveOnlyTheLastLabelLit) {
    OpenOptions game;
    game.Press(BindingName("Canvas_Options.Button_ColorMode_On_Medium_Off", 1));
    game.Press(BindingName("Canvas_Options.Button_ColorMode_On_Medium_Off", 3));
    // Both blinks have to run out before the labels are read, as a late end of the first one is
    // what could light the Dim label again.
    game.Frames(6);
    const Canvas& c = game.canvas();
    EXPECT_EQ(Global.colorMode, 3);
    EXPECT_FLOAT_EQ(c.text_Saturated->color.a, 1.0f);
    EXPECT_FLOAT_EQ(c.text_Dim->color.a, c.alphaChanelMin);
    EXPECT_FLOAT_EQ(c.text_Medium->color.a, c.alphaChanelMin);
}

TEST(Options, AnIntensityChosenDuringAGameRecoloursEveryTile) {
    // A plain GameScreen, because the panel has to be reached from a paused game, with the tiles
    // already on the board when the intensity changes.
    GameScreen game;
    game.PlayNewGame(3);
    game.Pause();
    game.Press("Canvas_MainMenu.Button_Options");
    game.Press(BindingName("Canvas_Options.Button_ColorMode_On_Medium_Off", 1));
    for (int y = 0; y < Global.sizeY; ++y) {
        for (int x = 0; x < Global.sizeX; ++x) {
            // The tile's ID is its index into the palette, so the board's colours can be checked
            // without knowing which tiles were dealt.
            const Tile& t = *Global.tileArray(x, y);
            EXPECT_EQ(t.sr->color, Global.currentTileColors_Dim[static_cast<std::size_t>(t.ID)]);
        }
    }
}

// An intensity number outside 1..3 is kept in the store as it came, but no
// palette is ever looked up with it: the intensity in force stays.
TEST(Options, AnIntensityOutsideOneToThreeIsStoredButNeverUsed) {
    GameScreen game;
    game.PlayNewGame(3);
    game.Pause();
    game.Press("Canvas_MainMenu.Button_Options");
    // Intensity 3 is chosen first because it differs from the default 2. If a bad number fell back
    // to the default instead of keeping the intensity in force, the checks below would see it.
    game.Press(BindingName("Canvas_Options.Button_ColorMode_On_Medium_Off", 3));
    game.Frames(4);
    for (const int number : {0, 4, 7}) {
        SCOPED_TRACE(number);
        // The handler is called directly, not through a bound button, so that it receives numbers
        // outside the range.
        game.canvas().canvas_Options->Button_ColorMode_On_Medium_Off(number);
        EXPECT_EQ(game.prefs().GetInt(keys::colorMode), number);
        EXPECT_EQ(Global.colorMode, 3);
        EXPECT_FLOAT_EQ(game.canvas().text_Saturated->color.a, 1.0f);
        const Tile& t = *Global.tileArray(2, 2);
        EXPECT_EQ(t.sr->color, Global.currentTileColors_Saturated[static_cast<std::size_t>(t.ID)]);
    }

    // At a fresh start there is no earlier intensity to keep, so a stored 7 gives the default 2
    // and the Medium palette, while the store still holds 7.
    GameScreen later([](PrefStore& prefs) { prefs.SetInt(keys::colorMode, 7); });
    EXPECT_EQ(later.prefs().GetInt(keys::colorMode), 7);
    EXPECT_EQ(Global.colorMode, 2);
    later.PlayNewGame(3);
    const Tile& t = *Global.tileArray(0, 0);
    EXPECT_EQ(t.sr->color, Global.currentTileColors_Medium[static_cast<std::size_t>(t.ID)]);
}

// The effects share one source: a click or a lost life cuts off what is
// sounding, a crush never does, and with sound off nothing touches it.
TEST(Sounds, ClicksAndLostLivesCutInCrushesNeverDo) {
    GameScreen game;
    SoundPlayer& sounds = *game.canvas().soundPlayer;
    // The list of played clips holds music tracks as well as effects. No frame runs between the
    // calls below, so the last entry is the effect just asked for and the source has no time to
    // finish it.
    auto last = [&game] { return game.platform.audio.played.back(); };
    game.Frames(10);

    sounds.Sound_CrushTile();
    ASSERT_TRUE(last().starts_with("crush_"));
    // The source is still busy with the first crush, so this one is dropped and the count stays at
    // 1.
    sounds.Sound_CrushTile();
    EXPECT_EQ(game.Played("crush_"), 1) << "one crush per burst";
    sounds.Sound_ClickButton();
    EXPECT_TRUE(last().starts_with("click_"));
    EXPECT_TRUE(Effects(game).clip.starts_with("click_"));
    sounds.Sound_CrushTile();
    EXPECT_EQ(game.Played("crush_"), 1) << "a crush during a click is dropped";
    sounds.Sound_LifeWasted();
    EXPECT_EQ(last(), "life_wasted");
    EXPECT_TRUE(Effects(game).IsPlaying());

    // The flag is set directly and not through the panel's switch, which would itself cut the
    // sounding effect and leave nothing to show that these calls keep their hands off the source.
    Global.isSound = false;
    const std::size_t played = game.platform.audio.played.size();
    sounds.Sound_ClickButton();
    sounds.Sound_CrushTile();
    sounds.Sound_LifeWasted();
    EXPECT_EQ(game.platform.audio.played.size(), played);
    EXPECT_TRUE(Effects(game).IsPlaying()) << "with sound off not even a stop reaches the source";
    EXPECT_EQ(Effects(game).clip, "life_wasted");
}

TEST(Sounds, ASingleTrackFollowsItselfForAsLongAsMusicIsOn) {
    GameData data = testing::LoadGameData();
    // With one name in the list, the choice of the next track has nothing else to take, so the
    // clip that has just ended must be allowed to follow itself.
    data.game.musicTracks = {"track_2"};
    GameScreen game({}, data);
    game.Frames(100);
    EXPECT_GE(game.Played("track_"), 10);
    // Equal counts mean that no other track was started at any point.
    EXPECT_EQ(game.Played("track_2"), game.Played("track_"));
}

}  // namespace
}  // namespace lumora
