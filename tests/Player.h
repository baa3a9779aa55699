#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GameWorld.h"
#include "TestWorld.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/widgets/Binding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "scenes/GameData.h"
#include "scenes/GameScene.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_Panel_EndMoves.h"

namespace lumora::testing {

using Names = std::vector<std::string>;

// The control bound to `binding` ("Canvas_MainMenu.Button_NewGame"), shown or not.
inline Button* FindButton(Scene& scene, const std::string& binding) {
    Button* found = nullptr;
    scene.ForEachComponent([&](Component& component) {
        auto* button = dynamic_cast<Button*>(&component);
        if (!found && button && button->HasBinding(binding)) found = button;
    });
    return found;
}

// A tap at the centre of the tile's touch area, through the session's screen.
inline void TapTile(GameSession& session, int x, int y) {
    if (const Image* area = Global.tileArray(x, y)->imageTileButton.get()) session.TapObject(area->gameObject());
}

// Plays a screen as the player does: a press is a tap at the control's
// centre, so a hidden, covered or untouchable control is not pressed, and
// taps and the back key arrive as the next frame's input.
struct Player {
    Player(GameSession& runSession, HeadlessPlatform& runPlatform)
        : session(runSession), engine(runSession.engine()), platform(runPlatform) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) session.RunFrame(dt);
    }
    void Press(const std::string& binding) {
        ASSERT_TRUE(session.TapControl(binding)) << "no control is bound to " << binding;
        session.RunFrame(dt);
    }
    void Back() {
        session.BackKey();
        session.RunFrame(dt);
    }
    void Touch(int x, int y) {
        TapTile(session, x, y);
        session.RunFrame(dt);
    }

    Scene& scene() { return *engine.currentScene(); }
    Canvas& canvas() { return *scene().Find("Canvas")->FindComponent<Canvas>(); }
    PrefStore& prefs() { return platform.prefs; }
    long Played(std::string_view prefix) const {
        const auto& played = platform.audio.played;
        return std::count_if(played.begin(), played.end(),
                             [prefix](const std::string& clip) { return clip.starts_with(prefix); });
    }
    long Clicks() const { return Played("click_"); }

    // The board object and the panels of the game screen that are shown.
    Names Shown() {
        Canvas& c = canvas();
        Names shown;
        for (const Ref<GameObject>* object :
             {&c.GO_board, &c.GO_panelTop, &c.GO_panelBottom, &c.GO_panelEndMoves, &c.GO_panelMainMenu,
              &c.GO_panelNewGame, &c.GO_panelBestRecords, &c.GO_panelOptions, &c.GO_panelAbout, &c.GO_panelExit}) {
            if ((*object)->IsShownSelf()) shown.push_back((*object)->name());
        }
        return shown;
    }
    static Names PlayView() { return {"Board", "PanelTop", "PanelBottom"}; }

    // From the main menu, through the new-game panel, into a game of mode number `mode`.
    void PlayNewGame(int mode) {
        Press("Canvas_MainMenu.Button_NewGame");
        Press(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", mode));
        Press("Canvas_Panel_NewGame.Button_Play_NewGame");
    }
    void Pause() { Press("Canvas_GameProcess_Pause.Button_Pause"); }
    void Continue() { Press("Canvas_MainMenu_Continue.Button_MainMenu_Continue"); }
    // The score a cascade has reached and stored.
    void Scored(int score) {
        Global.score = score;
        Global.WriteScore(prefs());
    }
    // The board has run out of moves; one second later the panel is open.
    void RunOutOfMoves() {
        canvas().canvas_Panel_EndMoves->EnablePanel_EndMoves();
        Frames(31);
    }
    int Lives() { return prefs().GetInt(keys::currentLives); }

    GameSession& session;
    Engine& engine;
    HeadlessPlatform& platform;
    double dt = 1.0 / 30;
};

// The game screen alone, on headless services; `seed` fills the store
// before the screen opens.
struct GameScreenRun {
    GameScreenRun(std::function<void(PrefStore&)> seed, GameData gameData, std::filesystem::path prefsFile)
        : data(std::move(gameData)), world([this](Scene& s) { BuildGameScene(s, data); }, std::move(prefsFile)) {
        Global = GlobalState{};
        if (seed) seed(world.platform.prefs);
    }
    ~GameScreenRun() { Global = GlobalState{}; }

    GameData data;
    TestWorld world;
};

struct GameScreen : GameScreenRun, Player {
    explicit GameScreen(std::function<void(PrefStore&)> seed = {}, GameData gameData = LoadGameData(),
                        std::filesystem::path prefsFile = {})
        : GameScreenRun(std::move(seed), std::move(gameData), std::move(prefsFile)),
          Player(world.session, world.platform) {
        Frames(1);
    }
};

// A whole run of the program: the start-up screen first, then the game
// screen. A new run on the same store file is a restart.
struct ProgramRun {
    explicit ProgramRun(const std::filesystem::path& prefsFile)
        : data(LoadGameData()), ownPlatform(prefsFile), ownSession(ownPlatform.services(), 7) {
        Global = GlobalState{};
        RegisterScreens(ownSession.engine(), data);
    }
    ~ProgramRun() { Global = GlobalState{}; }

    GameData data;
    HeadlessPlatform ownPlatform;
    GameSession ownSession;
};

struct Program : ProgramRun, Player {
    // The first frame, which puts up the start-up screen, is `frame` seconds long like every later one.
    explicit Program(const std::filesystem::path& prefsFile, double frame = 1.0 / 30)
        : ProgramRun(prefsFile), Player(ownSession, ownPlatform) {
        dt = frame;
        Frames(1);
    }
    // Runs frames until the game screen has replaced the start-up screen.
    bool ReachGameScreen(int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (scene().name() == "GameScene") return true;
            Frames(1);
        }
        return scene().name() == "GameScene";
    }
};

}  // namespace lumora::testing
