/*
 * Plays whole games without a window and turns them into figures per mode. Autoplay gives each
 * game a new Bot with its own headless run; Play starts the game through the menus, then settles
 * the board, looks at what is shown, chooses a swap, touches its two cells and settles again. The
 * board is read from Global while all input goes through the session's taps, so a move is chosen
 * only after the cascades have run out. One ModeReport gathers the games of a mode, and
 * PrintReports writes the reports as a table or as CSV.
 */
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <fstream>
#include <random>

#include "app/QuitSignals.h"
#include "app/driver/DriverQueries.h"
#include "app/driver/HeadlessRun.h"
#include "game/board/Board.h"
#include "game/state/Global.h"
#include "game/state/PrefKeys.h"
#include "game/tile/Tile.h"
#include "engine/PrefStore.h"
#include "engine/widgets/Image.h"
#include "ui/screens/Canvas.h"

namespace lumora {

namespace {

// Each frame advances the game by this fixed step, however long it takes to compute, so the limits
// below count game time.
constexpr double kFrame = 1.0 / 30;
constexpr double kCascadeLimit = 120;  // seconds a cascade may take before it counts as stuck

// One bot at the screen: it sees what a player sees and acts by touches.
class Bot {
public:
    // The run and the bot get the same seed but draw from separate generators, so a random choice
    // of move takes nothing from the game's own sequence.
    Bot(const GameData& data, const AutoplayOptions& options, std::uint64_t seed)
        : options_(options), run_(data, Settings(options, seed)), rng_(seed) {}

    PrefStore& prefs() { return engine().prefs(); }

    // Plays one game and adds it to the report. A game that is cut short by a quit signal or a
    // violation returns early and leaves the game count and the lists of moves, scores and seconds
    // untouched, so these stay in step. A game that reaches the move limit is counted, but not as
    // finished.
    void Play(int mode, ModeReport& report) {
        if (!StartGame(mode)) {
            report.violations.push_back("the new game could not be started");
            return;
        }
        int moves = 0;
        int lastScore = 0;
        const double start = engine().time();
        bool over = false;
        while (moves < options_.maxMovesPerGame && !over) {
            // Quits through the engine, as the other ways of ending do, instead of just dropping
            // the run.
            if (quit_signals::Received()) return engine().Quit();
            if (!Settle(report)) return;
            // The end panel serves two cases: with the game over text it ends the game, without it
            // the board has merely run out of moves. The narrower case has to be tested first.
            if (canvas().GO_text_gameOver->IsShown() && canvas().GO_panelEndMoves->IsShown()) {
                ++report.outOfMoves;
                over = true;
                break;
            }
            // Reshuffling costs no move from the limit. The loop starts over so that the new board
            // is settled and looked at again before a swap is chosen.
            if (canvas().GO_panelEndMoves->IsShown()) {
                ++report.outOfMoves;
                Click("Canvas_Panel_EndMoves.Button_Reshuffle");
                continue;
            }
            // The score is compared with the one at the previous choice of a move, so lastScore
            // may be updated only after the check.
            if (options_.check) Check(lastScore, report);
            lastScore = Global.score;
            auto move = ChooseMove();
            // With no end panel showing, the game claims that a move exists, so finding none is a
            // fault of the board and not an end of the game.
            if (!move) {
                report.violations.push_back("free play on a board without a move");
                return;
            }
            const int before = Global.score;
            TouchCell(move->first);
            TouchCell(move->second);
            int waves = 0;
            // Only this settling counts waves, so those seen belong to the swap just made. A swap
            // with three waves adds 3 to the total and raises the longest chain to at least 3.
            if (!Settle(report, &waves)) return;
            report.waves += waves;
            report.longestChain = std::max(report.longestChain, waves);
            report.scoringMoves += Global.score > before;
            ++moves;
        }
        ++report.games;
        report.finished += over;
        report.moves.push_back(moves);
        // The peak is recorded because the score may already be back at 0: a game that reached 840
        // before the reset reports 840.
        report.scores.push_back(peakScore_);
        report.seconds.push_back(engine().time() - start);
    }

private:
    static HeadlessRun::Settings Settings(const AutoplayOptions& options, std::uint64_t seed) {
        HeadlessRun::Settings s;
        s.prefsFile = options.prefsFile;
        s.storeLock = options.storeLock;
        s.seed = seed;
        return s;
    }
    Engine& engine() { return run_.engine(); }
    // Looked up at each use because the current scene changes. The result is dereferenced
    // unchecked, so call this only once GameScene is the current scene.
    Canvas& canvas() { return *engine().currentScene()->Find("Canvas")->FindComponent<Canvas>(); }

    // Every frame of the bot passes through here, which keeps the step the same everywhere.
    void Frame() { run_.session().RunFrame(kFrame); }

    // A tap at the control's centre, as a player's finger presses it.
    bool Click(const std::string& binding) {
        // A tap that finds no control runs no frame, and the caller learns of it by the false.
        if (!run_.session().TapControl(binding)) return false;
        Frame();
        return true;
    }

    // Each touch gets a frame of its own, so the two cells of a swap arrive as two separate taps.
    // The frame runs even if the tile has no touch area.
    void TouchCell(std::pair<int, int> cell) {
        if (const Image* area = Global.tileArray(cell.first, cell.second)->imageTileButton.get()) {
            run_.session().TapObject(area->gameObject());
        }
        Frame();
    }

    // Brings the program from whatever it shows to a new game in the given mode; false if
    // GameScene does not come up or one of the last three taps finds no control.
    bool StartGame(int mode) {
        // A consent given once is kept in the store; later games go through the menu.
        Click("PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy");
        // At most 200 frames, about 6.7 seconds of game time, for the scene to change.
        for (int i = 0; i < 200 && engine().currentScene()->name() != "GameScene"; ++i) Frame();
        if (engine().currentScene()->name() != "GameScene") return false;
        while (!driver::AtRest(engine())) Frame();
        // The results of these two taps are ignored: if the menu is not reached, the tap on its
        // new game button fails and reports it.
        if (canvas().GO_panelEndMoves->IsShown()) Click("Canvas_Panel_EndMoves.Button_BackToMainMenu");
        if (canvas().GO_board->IsShown()) Click("Canvas_GameProcess_Pause.Button_Pause");
        // The order is that of the screens, each tap opening the way for the next, and the first
        // that fails stops the rest.
        return Click("Canvas_MainMenu.Button_NewGame") &&
               Click(BindingName("Canvas_Panel_NewGame.Button_Check_Mode", mode)) &&
               Click("Canvas_Panel_NewGame.Button_Play_NewGame");
    }

    // Runs frames until the game waits for the player; counts burst waves.
    bool Settle(ModeReport& report, int* waves = nullptr) {
        // A wave is counted when marked tiles appear after a frame without any. Frames reading
        // none, marked, marked, none, marked give 2 waves, not 3.
        bool wasBursting = false;
        // 120 seconds at 30 frames a second allow about 3600 frames.
        for (double t = 0; t < kCascadeLimit; t += kFrame) {
            // Tested before the first frame, so a board already at rest costs no time. A quit
            // signal also returns true, which therefore does not prove rest; false means only that
            // the limit ran out.
            if (driver::AtRest(engine()) || quit_signals::Received()) return true;
            Frame();
            // A game over resets the score a second after the last cascade.
            peakScore_ = std::max(peakScore_, Global.score);
            const bool bursting = AnyMarked();
            if (waves && bursting && !wasBursting) ++*waves;
            wasBursting = bursting;
        }
        report.violations.push_back("a cascade did not end within " + std::to_string(kCascadeLimit) + " s");
        return false;
    }

    static bool AnyMarked() {
        for (int y = 0; y < Global.sizeY; ++y) {
            for (int x = 0; x < Global.sizeX; ++x) {
                if (Global.tileArray(x, y)->isReadyToDestroy) return true;
            }
        }
        return false;
    }

    // The two cells to touch, in order, or nothing if the policy finds no swap.
    std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> ChooseMove() {
        if (options_.policy == AutoplayOptions::Policy::Hint) {
            const Tile* a = Global.tileForPossibleMove1.get();
            const Tile* b = Global.tileForPossibleMove2.get();
            if (!a || !b) return std::nullopt;
            return std::make_pair(std::make_pair(a->x, a->y), std::make_pair(b->x, b->y));
        }
        auto moves = LineMakingSwaps();
        if (moves.empty()) return std::nullopt;
        // The distribution includes both ends, hence the minus one. An empty list must have been
        // turned away before, as the unsigned size would wrap round.
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng_)];
    }

    // Every swap of two neighbours that lines up three or more.
    static std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> LineMakingSwaps() {
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> moves;
        const int w = Global.sizeX, h = Global.sizeY;
        // The swaps are tried on a copy of the figures, row by row, so the real tiles are not
        // disturbed. On a board 6 wide, cell (2, 3) is at index 20.
        std::vector<int> ids(static_cast<std::size_t>(w * h));
        auto at = [&](int x, int y) -> int& { return ids[static_cast<std::size_t>(y * w + x)]; };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) at(x, y) = Global.tileArray(x, y)->ID;
        }
        auto lineThrough = [&](int x, int y) {
            const int id = at(x, y);
            int left = 0, right = 0, down = 0, up = 0;
            while (x - left - 1 >= 0 && at(x - left - 1, y) == id) ++left;
            while (x + right + 1 < w && at(x + right + 1, y) == id) ++right;
            while (y - down - 1 >= 0 && at(x, y - down - 1) == id) ++down;
            while (y + up + 1 < h && at(x, y + up + 1) == id) ++up;
            // The cell itself is not counted, so two equal neighbours along one axis make a line
            // of three. The axes are not added together: one to the left and one above is no line.
            return left + right >= 2 || down + up >= 2;
        };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Looking only right and up meets each pair of neighbours once.
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= w || ny >= h) continue;
                    std::swap(at(x, y), at(nx, ny));
                    // In a row 1 1 2 1, swapping the last two gives 1 1 1 2: the third cell now
                    // has two equals on its left, so the swap is kept. Both cells are tested
                    // because either may complete a line.
                    if (lineThrough(x, y) || lineThrough(nx, ny)) moves.push_back({{x, y}, {nx, ny}});
                    // Undone before the next pair, which must be tried on the standing board.
                    std::swap(at(x, y), at(nx, ny));
                }
            }
        }
        return moves;
    }

    // The soak's invariants at every rest.
    void Check(int lastScore, ModeReport& report) {
        auto fail = [&](const std::string& what) {
            // Capped because one broken board could otherwise add a line for every cell at every
            // rest.
            if (report.violations.size() < 20) report.violations.push_back(what);
        };
        const auto figures = static_cast<int>(Global.currentTileSprites.size());
        for (int y = 0; y < Global.sizeY; ++y) {
            for (int x = 0; x < Global.sizeX; ++x) {
                const Tile& t = *Global.tileArray(x, y);
                // Comparing floats exactly works here, since small whole numbers have exact float
                // values.
                if (t.x != x || t.y != y || !(t.position() == Vec2{static_cast<float>(x), static_cast<float>(y)})) {
                    fail("a tile is not on its cell at rest");
                }
                if (t.ID < 0 || t.ID >= figures) fail("a figure the board has no picture or colour for");
            }
        }
        if (Global.score < lastScore) fail("the score shrank within a game");
        const std::filesystem::path& file = engine().prefs().file();
        if (engine().prefs().keepsFile()) {
            // Written out first, so that the file being read back holds the current entries.
            engine().prefs().Flush();
            std::ifstream in(file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (PrefStore::Parse(text).damage) fail("the store file does not read back whole");
        }
    }

    // A reference, so the options must outlive the bot.
    const AutoplayOptions& options_;
    HeadlessRun run_;
    std::mt19937_64 rng_;
    int peakScore_ = 0;
};

double Mean(const std::vector<double>& v) { return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()); }

// The sample standard deviation, dividing by one less than the count: 2, 4 and 6 have mean 4 and
// squares adding to 8, so the spread is 2. Fewer than two values give 0 instead of a division by
// zero.
double Spread(const std::vector<double>& v) {
    if (v.size() < 2) return 0;
    const double m = Mean(v);
    double sum = 0;
    for (double x : v) sum += (x - m) * (x - m);
    return std::sqrt(sum / static_cast<double>(v.size() - 1));
}

std::vector<double> AsDoubles(const std::vector<int>& v) { return {v.begin(), v.end()}; }

}  // namespace

std::vector<ModeReport> Autoplay(const GameData& data, const AutoplayOptions& options) {
    std::vector<ModeReport> reports;
    bool told = false;
    for (const int mode : options.modes) {
        if (quit_signals::Received()) break;
        ModeReport report;
        report.mode = mode;
        // The game that broke a rule may play on, but no further game of its mode starts; the next
        // mode begins with an empty report.
        for (int game = 0; game < options.games && report.violations.empty() && !quit_signals::Received(); ++game) {
            // Depends only on the base seed, the mode and the game, so leaving out a mode does not
            // change the seeds of the others. Seed 1, mode 3, game 2 gives 1003005. Below 1000
            // games, neighbouring modes do not share a seed.
            Bot bot(data, options, options.seed * 1000003 + static_cast<std::uint64_t>(mode * 1000 + game));
            if (options.warnings && !told && !bot.prefs().problem().empty()) {
                *options.warnings << "lumora: " << bot.prefs().problem() << "; scores will not be kept this run\n";
                told = true;
            }
            bot.Play(mode, report);
        }
        // Kept even if the mode stopped early; modes not reached before a quit signal get no
        // report.
        reports.push_back(std::move(report));
    }
    return reports;
}

void PrintReports(const std::vector<ModeReport>& reports, const AutoplayOptions& options, std::ostream& out) {
    if (options.csv) {
        out << "mode,games,finished,moves_mean,moves_sd,score_mean,score_sd,seconds_mean,out_of_moves_per_game,"
               "waves_per_scoring_move,longest_chain,violations\n";
    } else {
        out << "policy: " << (options.policy == AutoplayOptions::Policy::Hint ? "hint" : "random")
            << ", at most " << options.maxMovesPerGame << " moves a game\n";
        out << "mode  games  over  moves/game (sd)   score/game (sd)        minutes  out-of-moves/game  "
               "waves/scoring move  longest chain\n";
    }
    for (const ModeReport& r : reports) {
        const auto moves = AsDoubles(r.moves);
        const auto scores = AsDoubles(r.scores);
        // At least 1, so that a mode with no completed game prints zeros instead of dividing by
        // zero.
        const double games = std::max(1, r.games);
        const double wavesPerMove = r.scoringMoves ? static_cast<double>(r.waves) / static_cast<double>(r.scoringMoves) : 0;
        if (options.csv) {
            out << r.mode << ',' << r.games << ',' << r.finished << ',' << Mean(moves) << ',' << Spread(moves) << ','
                << Mean(scores) << ',' << Spread(scores) << ',' << Mean(r.seconds) << ','
                << r.outOfMoves / games << ',' << wavesPerMove << ',' << r.longestChain << ',' << r.violations.size()
                << '\n';
            continue;
        }
        // Unlike the width, the fixed notation and the precision stay set on the stream, so each
        // group of columns sets the precision it needs.
        out << std::fixed << std::setprecision(1) << std::setw(4) << r.mode << std::setw(7) << r.games << std::setw(6)
            << r.finished << std::setw(11) << Mean(moves) << " (" << std::setw(6) << Spread(moves) << ")"
            << std::setw(12) << std::setprecision(0) << Mean(scores) << " (" << std::setw(8) << Spread(scores) << ")"
            << std::setprecision(1) << std::setw(10) << Mean(r.seconds) / 60 << std::setw(15) << r.outOfMoves / games
            << std::setprecision(2) << std::setw(20) << wavesPerMove << std::setw(15) << r.longestChain << '\n';
        for (const auto& v : r.violations) out << "  mode " << r.mode << ": " << v << '\n';
    }
}

}  // namespace lumora
