/*
 * Runs a text script against the game and prints the answers. Run feeds lines to Execute, which
 * tries each as a query, then as restart, and then hands it to Act, whose commands mostly pass
 * input to the session and advance game time by frames. Each frame ends in Collect, which copies
 * what is new on the platform into events_, where the events query picks it up. The counters of
 * what has been seen belong to the current run, so Restart must reset them whenever it replaces
 * the run.
 */
#include "app/driver/HeadlessDriver.h"

#include <cmath>
#include <map>
#include <sstream>

#include "app/driver/DriverQueries.h"
#include "app/QuitSignals.h"
#include "app/driver/Json.h"
#include "app/options/GameTimes.h"
#include "game/board/Board.h"
#include "game/board/BoardSetup.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/PrefStore.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/QuotedText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

namespace lumora {

namespace {

// Any stretch of white space separates words, and a blank line gives none. There is no quoting, so
// a name with a space in it arrives as two words.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// On failure the value is left as it was and false is returned, so callers must test the result
// before using it.
template <class Number>
bool Parse(const std::string& text, Number& value) {
    const auto read = ParseNumber<Number>(text);
    if (read) value = *read;
    return read.has_value();
}

// The names `key` and `pad` take, and what each asks of the game.
const std::map<std::string, Key> kKeys{
    {"Up", Key::Up},         {"Down", Key::Down},     {"Left", Key::Left}, {"Right", Key::Right},
    {"Space", Key::Select},  {"Return", Key::Select}, {"Tab", Key::Next},  {"Escape", Key::Back},
};
// Names match exactly, in lower case. Pause can be reached only from this table and Next only from
// the keyboard's.
const std::map<std::string, Key> kPadButtons{
    {"up", Key::Up},   {"down", Key::Down}, {"left", Key::Left},    {"right", Key::Right},
    {"a", Key::Select}, {"b", Key::Back},   {"start", Key::Pause},
};

}  // namespace

// The data and the output stream are held by reference and must outlive the driver. The first run
// starts here, before any command is read.
HeadlessDriver::HeadlessDriver(const GameData& data, Options options, std::ostream& out)
    : data_(data), options_(std::move(options)), out_(out) {
    // Reads the member, since the parameter has already been moved from.
    Start(options_.run);
}

HeadlessDriver::~HeadlessDriver() = default;

// A signal is looked for before each read, so the remaining lines are skipped once one has come.
int HeadlessDriver::Run(std::istream& in) {
    for (std::string line; !quit_signals::Received() && std::getline(in, line);) Execute(line);
    run_->engine().Quit();
    // Asked again after the quit, so a signal that arrives meanwhile still sets the status: signal
    // 15 gives 143.
    const int signal = quit_signals::Received();
    return signal ? 128 + signal : 0;
}

// The flush lets a program at the other end of a pipe read the answer before it sends its next
// line.
void HeadlessDriver::Answer(const std::string& json) { out_ << json << std::endl; }

// Faults go out on the same stream as the answers and do not stop the script.
void HeadlessDriver::Fail(const std::string& message) {
    Answer(json::Object().Str("error", "line " + std::to_string(lineNumber_) + ": " + message).Close());
}

// Tested before each frame, so that a long command ends early when the game quits or a signal
// arrives.
bool HeadlessDriver::Acting() const { return !run_->engine().HasQuit() && !quit_signals::Received(); }

void HeadlessDriver::Execute(const std::string& line) {
    // Counted before blank lines and # lines are dropped, so the number in an error matches the
    // line's place in the script.
    ++lineNumber_;
    const Words words = Split(line);
    if (words.empty() || words[0].starts_with("#")) return;
    // Queries and restart come before the Acting test because they must work after the game has
    // quit; restart is the way back from there.
    if (Query(words)) return;
    if (words[0] == "restart") {
        Restart();
        return;
    }
    if (!Acting()) {
        Fail("the game has quit; only queries and restart are answered");
        return;
    }
    Act(words);
    // Commands such as app and set-pref run no frame, so what they cause is gathered here and not
    // by the frame callback.
    Collect();
}

// Collects first so that an events query is up to date. A query answered with an error still
// returns true; false means the words are not a query at all.
bool HeadlessDriver::Query(const Words& w) {
    Collect();
    const std::optional<driver::Answer> answer = driver::Ask(run_->engine(), run_->session().keys(), w, events_);
    if (!answer) return false;
    if (answer->error.empty()) Answer(answer->json);
    else Fail(answer->error);
    return true;
}

// Some branches test the word count here, and a wrong count drops to the last branch; the others
// leave the check to their own method.
void HeadlessDriver::Act(const Words& w) {
    const std::string& c = w[0];
    std::string why;
    if (c == "frames" && (w.size() == 2 || w.size() == 3)) {
        FramesCommand(w);
    } else if (c == "wait" && w.size() == 2) {
        const auto seconds = ReadGameTime(w[1], why);
        if (!seconds) return Fail("wait: " + why);
        // The end is a point in game time. With frames that each add 1/30 s, wait 1 takes 30 of
        // them, and the tolerance of 1e-9 keeps a rounding error from adding one more.
        const double until = run_->engine().time() + *seconds;
        while (run_->engine().time() + 1e-9 < until && Acting()) Frames(1, options_.dt);
    } else if (c == "settle" && w.size() <= 2) {
        // Without an argument the limit is 60 seconds of game time.
        const auto max = w.size() == 2 ? ReadGameTime(w[1], why) : std::optional<double>(60);
        if (!max) return Fail("settle: " + why);
        Settle(*max);
    } else if (c == "touch") {
        Touch(w);
    } else if (c == "click") {
        Click(w);
    } else if (c == "slide") {
        Slide(w);
    } else if (c == "back" && w.size() == 1) {
        run_->session().BackKey();
        Frames(1, options_.dt);
    } else if (c == "key") {
        Press(w, kKeys, "Up, Down, Left, Right, Space, Return, Tab, Escape");
    } else if (c == "pad") {
        Press(w, kPadButtons, "up, down, left, right, a, b, start");
    } else if (c == "app" && w.size() == 2 && (w[1] == "pause" || w[1] == "resume")) {
        run_->engine().AppPause(w[1] == "pause");
    } else if (c == "set-board") {
        SetBoard(w);
    } else if (c == "set-pref") {
        SetPref(w);
    } else {
        Fail("unknown or malformed command '" + Excerpt(c) + "' (see lumora --help)");
    }
}

// At most a day of game time, so that no count or frame time can hang the run.
void HeadlessDriver::FramesCommand(const Words& w) {
    int count = 0;
    // Zero is allowed and runs no frame.
    if (!Parse(w[1], count) || count < 0) return Fail("frames: " + Excerpt(w[1]) + " is not a number of frames");
    double dt = options_.dt;
    std::string why;
    if (w.size() == 3) {
        const auto given = ReadFrameTime(w[2], why);
        if (!given) return Fail("frames: " + why);
        dt = *given;
    }
    // The product is a double, so a large count cannot overflow it. At 1/30 s a frame, a day is
    // 2,592,000 frames.
    if (count * dt > kMaxGameTime) {
        return Fail("frames: " + w[1] + " frames of " + json::Number(dt) + " s are more than a day of game time");
    }
    Frames(count, dt);
}

void HeadlessDriver::Frames(int count, double dt) {
    for (int i = 0; i < count && Acting(); ++i) run_->session().RunFrame(dt);
}

// Rest is tested before the first frame, so a game already waiting answers at once with t 0.
// Running out of time is no error but settled false. A quit by the game on the way ends as settled
// true, because AtRest counts it as rest.
void HeadlessDriver::Settle(double maxSeconds) {
    Engine& engine = run_->engine();
    const double start = engine.time();
    bool settled = driver::AtRest(engine);
    while (!settled && engine.time() - start < maxSeconds - 1e-9 && Acting()) {
        Frames(1, options_.dt);
        settled = driver::AtRest(engine);
    }
    Answer(json::Object()
               .Raw("settled", json::Bool(settled))
               .Raw("t", json::Number(engine.time() - start))
               .Close());
}

void HeadlessDriver::Touch(const Words& w) {
    int x = 0, y = 0;
    if (w.size() != 3 || !Parse(w[1], x) || !Parse(w[2], y)) return Fail("touch needs two cell numbers X Y");
    // The bounds test has to come first, as the cell may be read only inside the grid.
    if (!Global.tileArray.Contains(x, y) || !Global.tileArray(x, y)) {
        return Fail("no tile stands on cell (" + Excerpt(w[1]) + ", " + Excerpt(w[2]) + ")");
    }
    // A finger on the middle of the tile's touch area, wherever the tile stands now.
    if (const Image* area = Global.tileArray(x, y)->imageTileButton.get()) run_->session().TapObject(area->gameObject());
    Frames(1, options_.dt);
}

// The binding is the whole second word, and one that takes no tap is reported without running a
// frame.
void HeadlessDriver::Click(const Words& w) {
    if (w.size() != 2) return Fail("click needs one binding, e.g. Canvas_MainMenu.Button_NewGame");
    if (!run_->session().TapControl(w[1])) {
        return Fail("no control is bound to " + Excerpt(w[1]));
    }
    Frames(1, options_.dt);
}

void HeadlessDriver::Slide(const Words& w) {
    float value = 0;
    // A NaN would pass the slider's clamp and reach the stored volume.
    if (w.size() != 3 || !Parse(w[2], value) || !std::isfinite(value)) return Fail("slide needs a binding and a value");
    // The same look-up as the slider query, so a binding the query answers can also be slid. Drag
    // takes a reference, hence the null test first.
    Slider* slider = driver::FindSlider(run_->engine(), w[1]);
    if (!slider) return Fail("no slider is bound to " + Excerpt(w[1]));
    run_->session().Drag(*slider, value);
    Frames(1, options_.dt);
}

// Serves both key and pad, which differ in the table and the usage text; the two must be kept in
// step by hand. A wrong word count and an unknown name both end as names.end() and share one
// message.
void HeadlessDriver::Press(const Words& w, const std::map<std::string, Key>& names, const std::string& usage) {
    const auto named = w.size() == 2 ? names.find(w[1]) : names.end();
    if (named == names.end()) return Fail(Excerpt(w[0]) + " needs one of " + usage);
    run_->session().Press(named->second);
    Frames(1, options_.dt);
}

// All rows are checked before the first ID is written, so a refused line leaves the board as it
// was.
void HeadlessDriver::SetBoard(const Words& w) {
    const Grid<Ref<Tile>>& grid = Global.tileArray;
    // The size test guards the read of the corner cell, which an empty grid does not have.
    const bool standing = grid.sizeX() > 0 && grid(0, 0);
    if (!standing || !Global.gamePlayIsFree) return Fail("set-board needs a standing board with play free");
    // The first word is the command itself, so a board of 8 rows needs 9 words.
    if (static_cast<int>(w.size()) - 1 != grid.sizeY()) {
        return Fail("set-board needs " + std::to_string(grid.sizeY()) + " rows, top row first");
    }
    const int figures = static_cast<int>(Global.currentTileSprites.size());
    for (int row = 0; row < grid.sizeY(); ++row) {
        const std::string& digits = w[static_cast<std::size_t>(row) + 1];
        if (static_cast<int>(digits.size()) != grid.sizeX()) return Fail("row " + Excerpt(digits) + " has the wrong length");
        for (const char d : digits) {
            // With 5 figures the digits 0 to 4 pass, while 5 is refused because 5 >= 5.
            if (d < '0' || d - '0' >= figures) return Fail("row " + Excerpt(digits) + " holds a figure outside 0.." + std::to_string(figures - 1));
        }
    }
    for (int row = 0; row < grid.sizeY(); ++row) {
        for (int x = 0; x < grid.sizeX(); ++x) {
            // Rows come top first but y counts from the bottom: with 8 rows, row 0 goes to y 7 and
            // row 7 to y 0.
            grid(x, grid.sizeY() - 1 - row)->ID = w[static_cast<std::size_t>(row) + 1][static_cast<std::size_t>(x)] - '0';
        }
    }
    // Called once, after all the IDs are in place, through the board that the corner tile belongs
    // to.
    grid(0, 0)->board->boardSetup->SetTilesOnBoard();
}

// int and float take exactly one value word, while string takes all the words that follow the key.
void HeadlessDriver::SetPref(const Words& w) {
    if (w.size() < 4) return Fail("set-pref needs TYPE KEY VALUE");
    PrefStore& prefs = run_->engine().prefs();
    const std::string& type = w[1];
    const std::string& key = w[2];
    if (type == "int") {
        int v = 0;
        if (w.size() != 4 || !Parse(w[3], v)) return Fail("set-pref int needs a whole number");
        prefs.SetInt(key, v);
    } else if (type == "float") {
        float v = 0;
        if (w.size() != 4 || !Parse(w[3], v)) return Fail("set-pref float needs a number");
        prefs.SetFloat(key, v);
    } else if (type == "string") {
        std::string value = w[3];
        // Split has dropped the original spacing, so words are joined by one space each; a wider
        // gap in the script is stored as a single space.
        for (std::size_t i = 4; i < w.size(); ++i) value += " " + w[i];
        prefs.SetString(key, value);
    } else {
        Fail("set-pref TYPE is int, float or string");
    }
}

// The order matters: quit the old run, collect what the quit caused, and destroy the run before
// building the next, because the platform's lists go with it and both runs use the same Global.
// Events not yet taken stay in events_ across the restart.
void HeadlessDriver::Restart() {
    if (!run_->engine().HasQuit()) run_->engine().Quit();
    Collect();
    run_.reset();
    HeadlessRun::Settings settings = options_.run;
    // Each run draws anew, as a real restart would, yet the same script and
    // seed replay the same runs.
    settings.seed += static_cast<std::uint64_t>(++restarts_);
    // The new platform's lists are counted from zero. A sound counter left at 12 would hide the
    // first 12 sounds of the new run.
    soundsSeen_ = openedSeen_ = sharedSeen_ = scenesSeen_ = 0;
    bannerSeen_ = false;
    Start(settings);
}

void HeadlessDriver::Start(const HeadlessRun::Settings& settings) {
    run_ = std::make_unique<HeadlessRun>(data_, settings);
    // The callback holds this driver's address, so the driver must stay where it is while the run
    // lives.
    run_->session().AfterEachFrame([this] { Collect(); });
    // Building the run already plays one frame of zero length, before the callback is set, so its
    // events are gathered here.
    Collect();
}

// Can be called at any time and as often as wanted: each counter moves past the entries it has
// reported, so nothing in those lists is told twice.
void HeadlessDriver::Collect() {
    HeadlessPlatform& p = run_->platform();
    for (; soundsSeen_ < p.audio.played.size(); ++soundsSeen_) events_.Sound(p.audio.played[soundsSeen_]);
    for (auto& line : p.log.TakeNew()) events_.Log(std::move(line));
    for (; openedSeen_ < p.application.opened.size(); ++openedSeen_) events_.Opened(p.application.opened[openedSeen_]);
    for (; sharedSeen_ < p.shared.size(); ++sharedSeen_) events_.Shared(p.shared[sharedSeen_]);
    const auto& loaded = run_->engine().loadedScenes();
    for (; scenesSeen_ < loaded.size(); ++scenesSeen_) events_.Scene(loaded[scenesSeen_]);
    // Reported on each call after the quit, not just the first.
    if (run_->engine().HasQuit()) events_.Quit();
    // The flag makes the banner one event per run, told once the ad has loaded.
    if (!bannerSeen_ && p.ads.loaded) {
        bannerSeen_ = true;
        events_.Banner(json::Object()
                           .Str("initializedWith", p.ads.initializedWith)
                           .Str("adUnit", p.ads.bannerAdUnit)
                           .Str("size", "fullWidth")
                           .Str("position", p.ads.bannerAtBottom ? "bottom" : "other")
                           .Raw("loaded", json::Bool(true))
                           .Close());
    }
}

}  // namespace lumora
