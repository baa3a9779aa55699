#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "Player.h"
#include "TestWorld.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/ScreenLayout.h"
#include "backends/sdl/SdlEventWait.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlSession.h"
#include "engine/widgets/Image.h"

namespace lumora {
namespace {

using testing::TempDir;

const SdlSession& Session() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static SdlSession session;
    session.StartGameControllers();
    return session;
}

// SDL's virtual game controller, plugged in for the test's length.
struct VirtualPad {
    VirtualPad() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    ~VirtualPad() { Unplug(); }
    void Unplug() {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        joystick = nullptr;
        index = -1;
    }
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

// The real game on headless services, its input coming from SDL's events
// through the window's SdlInput, as in the window.
struct PadGame {
    TempDir dir;
    testing::Program program{dir.path / "p.store"};
    SdlInput sdl{program.session, nullptr};
    VirtualPad pad;

    Engine& engine() { return program.engine; }
    // SDL's events so far go to the game, then `frames` frames run.
    void Frames(int frames = 1) {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) sdl.Handle(event);
        program.Frames(frames);
    }
    void Button(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad.joystick, button, 1);
        Frames();
        SDL_JoystickSetVirtualButton(pad.joystick, button, 0);
        Frames(20);  // a panel's switch and a button's blink are over
    }
    void Stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, value);
        Frames();
        SDL_JoystickSetVirtualAxis(pad.joystick, axis, 0);
        Frames();
    }
    std::string Focus() { return program.session.keys().focus().value_or(""); }
    void Press(const std::string& binding) {
        // Down the rows, and right along a row once down has come round.
        std::set<std::string> seen;
        for (int i = 0; i < 30 && Focus() != binding; ++i) {
            const bool round = !seen.insert(Focus()).second;
            if (round) seen.clear();
            Button(round ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        }
        ASSERT_EQ(Focus(), binding);
        Button(SDL_CONTROLLER_BUTTON_A);
    }
    // The screen point of a tile's touch area: where the cursor stands on it.
    Vec2 CentreOf(const Ref<Tile>& tile) {
        const auto placed = ScreenLayout(*engine().currentScene(), engine().screen())
                                .PlacementOf(tile->imageTileButton->gameObject());
        return {placed->rect.x + placed->rect.width / 2, placed->rect.y + placed->rect.height / 2};
    }
    // Moves the cursor onto the tile with the stick and the pad, and selects it.
    void Select(const Ref<Tile>& tile) {
        const Vec2 goal = CentreOf(tile);
        for (int i = 0; i < 30; ++i) {
            const Vec2 at = program.session.keys().cursor().value();
            if (std::abs(at.x - goal.x) < 1 && std::abs(at.y - goal.y) < 1) break;
            if (std::abs(at.x - goal.x) >= 1) {
                Stick(SDL_CONTROLLER_AXIS_LEFTX, at.x < goal.x ? 32767 : -32768);
            } else {
                Button(at.y < goal.y ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP);
            }
        }
        Button(SDL_CONTROLLER_BUTTON_A);
    }
};

TEST(Gamepad, PlaysAScoringSwapAndTheMenusAndIsHotPlugged) {
    ASSERT_TRUE(Session().ok()) << Session().error();
    PadGame game;
    ASSERT_GE(game.pad.index, 0) << SDL_GetError();
    game.Frames();
    ASSERT_EQ(game.sdl.controllersOpen(), 1u) << "opened as it is plugged in";

    game.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
    ASSERT_TRUE(game.program.ReachGameScreen());
    game.Frames(2);
    game.Press("Canvas_MainMenu.Button_NewGame");
    game.Press("Canvas_Panel_NewGame.Button_Play_NewGame");
    ASSERT_TRUE(game.program.session.keys().cursor()) << "the board's cursor takes over from the focus";

    const Ref<Tile> first = Global.tileForPossibleMove1;
    const Ref<Tile> second = Global.tileForPossibleMove2;
    game.Select(first);
    EXPECT_EQ(Global.selectedTile1, first);
    game.Select(second);
    game.Frames(120);
    EXPECT_GT(Global.score, 0);

    game.Button(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(game.program.canvas().GO_panelMainMenu->IsShown()) << "start pauses";
    game.Press("Canvas_MainMenu.Button_Options");
    EXPECT_TRUE(game.program.canvas().GO_panelOptions->IsShown());
    game.Button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(game.program.canvas().GO_panelMainMenu->IsShown()) << "B is the back key";

    game.pad.Unplug();
    game.Frames();
    EXPECT_EQ(game.sdl.controllersOpen(), 0u);
    VirtualPad again;
    game.Frames();
    EXPECT_EQ(game.sdl.controllersOpen(), 1u);
}

TEST(Gamepad, KeyboardKeysAndButtonsMapOntoTheSameKeys) {
    EXPECT_EQ(SdlInput::KeyOf(SDLK_TAB, KMOD_LSHIFT), Key::Previous);
    EXPECT_EQ(SdlInput::KeyOf(SDLK_TAB, KMOD_NONE), Key::Next);
    EXPECT_EQ(SdlInput::KeyOf(SDLK_SPACE, KMOD_NONE), SdlInput::KeyOf(SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(SdlInput::KeyOf(SDLK_ESCAPE, KMOD_NONE), SdlInput::KeyOf(SDL_CONTROLLER_BUTTON_B));
    EXPECT_EQ(SdlInput::KeyOf(SDLK_a, KMOD_NONE), std::nullopt);
}

// The window's rest with a controller plugged in: the loop reads the
// controllers itself (SDL would poll every millisecond), and a press still
// ends the rest.
TEST(Gamepad, APressEndsTheWindowsRestAndQuietLetsItRunOut) {
    Session();
    ReadControllersInTheLoop();
    VirtualPad pad;
    ReadControllers();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the plugging's own events
    EXPECT_FALSE(WaitForEvent(80, 16)) << "nothing happened";

    std::thread press([&pad] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_A, 1);
    });
    const auto start = std::chrono::steady_clock::now();
    const bool woken = WaitForEvent(10000, 16);
    const auto waited = std::chrono::steady_clock::now() - start;
    press.join();
    EXPECT_TRUE(woken);
    EXPECT_LT(waited, std::chrono::seconds(5)) << "the press, not the end of the rest, woke it";
    EXPECT_TRUE(SDL_HasEvent(SDL_JOYBUTTONDOWN));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
}

}  // namespace
}  // namespace lumora
