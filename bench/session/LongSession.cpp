// A long window session, scripted: many games played through the screen's
// own controls, the window resized over and over and minimised and
// restored, on SDL's dummy video driver with the software renderer (no
// display needed). Prints the resident size after the first game and
// after every tenth, each taken at the window's first size; the figure to
// watch is how far the later ones stand above the first.
//
//   lumora_long_session [GAMES]   (49 unless given)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/GameSession.h"
#include "engine/widgets/Image.h"
#include "backends/sdl/SdlPlatform.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlWindow.h"
#include "scenes/GameData.h"

namespace lumora {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kResizesPerGame = 30;
constexpr int kMovesPerGame = 12;

// Reads the kernel's status text word by word until the VmRSS label, whose figure is in KiB: 51200
// there gives 50. Where the file cannot be opened or has no such label, the result is 0.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        // The rest of a line that is not wanted goes into key as scratch space, so the next read
        // starts at the following line's label.
        std::getline(status, key);
    }
    return 0;
}

// Member order matters: platform is built before session, which takes its services, and engine is
// bound to session last. Destruction runs the other way, so the services outlive the session that
// uses them.
struct Session {
    Session(SdlWindow& shown, const std::filesystem::path& prefs)
        : window(shown),
          platform(shown.renderer(), {prefs, "en", GameData::GeneratedFolder(), GameData::DefaultFolder() / "fonts"}),
          session(platform.services(), 7, {1080, 1920}) {
        std::vector<std::string> errors;
        data = *GameData::Load(GameData::DefaultFolder(), errors);
        RegisterScreens(engine, data);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The size is asked for again before every frame, so a resize reaches the session with
            // the next frame and needs no window event.
            session.SetScreen(window.OutputSize());
            session.RunFrame(kFrame);
        }
    }
    // A tap at the control's centre, as the window's player makes it.
    bool Press(const std::string& binding) {
        const bool bound = session.TapControl(binding);
        if (bound) Frames(20);
        return bound;
    }
    // An empty reference or a tile without its button is passed over, so PlayGame can hand on a
    // possible move that is not there.
    void Touch(const Ref<Tile>& tile) {
        if (!tile || !tile->imageTileButton) return;
        session.TapObject(tile->imageTileButton->gameObject());
        Frames(1);
    }
    void Resize(std::mt19937& random) {
        std::uniform_int_distribution<int> width(300, 1000);
        std::uniform_int_distribution<int> height(500, 1400);
        SDL_SetWindowSize(window.window(), width(random), height(random));
        SDL_Event event;
        // The events of the resize are only taken off the queue, so they do not pile up over a
        // long run.
        while (SDL_PollEvent(&event)) {}
        platform.renderer.Invalidate();
        Frames(2);
    }
    // Back to the window's first size, so that sizes are compared alike.
    void Restore() {
        // Must stay equal to the size main opens the window with, or the figures would compare
        // different window sizes.
        SDL_SetWindowSize(window.window(), 518, 921);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        platform.renderer.Invalidate();
        Frames(2);
    }
    // Frames go on running while the renderer is hidden and the engine paused. The engine resumes
    // before the renderer shows again, so the two frames after that belong to a running game.
    void Minimise() {
        platform.renderer.SetHidden(true);
        engine.AppPause(true);
        Frames(10);
        engine.AppPause(false);
        platform.renderer.SetHidden(false);
        Frames(2);
    }
    void PlayGame(std::mt19937& random) {
        Press("Canvas_MainMenu.Button_NewGame");
        Press("Canvas_Panel_NewGame.Button_Check_Mode(" + std::to_string(1 + random() % 5) + ")");
        Press("Canvas_Panel_NewGame.Button_Play_NewGame");
        for (int move = 0; move < kMovesPerGame; ++move) {
            // Waits for play to be free, but at most 300 frames, which is 10 s of game time, so a
            // game that never frees play cannot hang the run.
            for (int i = 0; i < 300 && !Global.gamePlayIsFree; ++i) Frames(1);
            // Both tiles are taken before the first touch, because Touch runs a frame and that
            // frame may change the pair in Global.
            const Ref<Tile> first = Global.tileForPossibleMove1;
            const Ref<Tile> second = Global.tileForPossibleMove2;
            Touch(first);
            Touch(second);
            Frames(30);
            if (move % 5 == 0) Resize(random);
        }
        for (int i = 0; i < kResizesPerGame - kMovesPerGame / 5; ++i) Resize(random);
        Press("Canvas_GameProcess_Pause.Button_Pause");
        Minimise();
    }

    SdlWindow& window;
    SdlPlatform platform;
    GameData data;
    GameSession session;
    Engine& engine = session.engine();
};

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    using namespace lumora;
    const int games = argc > 1 ? std::atoi(argv[1]) : 49;
    // SDL chooses its drivers when it starts, so both variables have to be set before the
    // SdlSession below.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSession sdl;
    if (!sdl.ok()) return std::fprintf(stderr, "long session: %s\n", sdl.error().c_str()), 1;
    SdlWindow::Options options;
    options.width = 518;
    options.height = 921;
    options.software = true;
    std::string error;
    const auto window = SdlWindow::Open(options, error);
    if (!window) return std::fprintf(stderr, "long session: %s\n", error.c_str()), 1;
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "lumora-long-session.store";
    // A store left by an earlier run would carry its state over; without it the run begins as a
    // first start, with the privacy policy to accept.
    std::filesystem::remove(prefs);
    {
        Session session(*window, prefs);
        session.Frames(2);
        session.Press("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
        session.Frames(10);
        // A fixed seed gives the same draws of modes and window sizes on each run.
        std::mt19937 random(1);
        double first = 0;
        double most = 0;
        for (int game = 1; game <= games; ++game) {
            session.PlayGame(random);
            session.Restore();
            if (game == 1) first = ResidentMiB();
            // Measured after every game, also those not printed, so a peak between two printed
            // lines still counts. With 50 MiB first and 53 at most, the summary says +6.0 %.
            most = std::max(most, ResidentMiB());
            if (game == 1 || game % 10 == 0 || game == games) {
                std::printf("after game %2d: %6.1f MiB resident\n", game, ResidentMiB());
                std::fflush(stdout);
            }
        }
        std::printf("over %d games (%d resizes, %d minimise cycles): at most %+.1f %%, at the end %+.1f %%\n",
                    games, games * kResizesPerGame, games, (most / first - 1) * 100, (ResidentMiB() / first - 1) * 100);
    }
    // The scope above has ended the session and its platform, so the store is removed only after
    // their last use of it.
    std::filesystem::remove(prefs);
    return 0;
}
