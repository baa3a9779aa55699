#pragma once

#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/driver/DriverEvents.h"
#include "app/driver/HeadlessRun.h"
#include "engine/Input.h"

namespace lumora {

struct GameData;

// `lumora --headless`: reads commands one a line, drives the real game
// through the same input paths as the screen, answers each query with one
// line of JSON and every fault with {"error": ...}.
class HeadlessDriver {
public:
    struct Options {
        HeadlessRun::Settings run;
        double dt = 1.0 / 30;
    };

    HeadlessDriver(const GameData& data, Options options, std::ostream& out);
    ~HeadlessDriver();

    // Runs every command of `in`; at its end, or at a quit signal, the
    // program quits as the platform would. Returns the exit status: 0, or
    // 128 + the signal.
    int Run(std::istream& in);
    // One command line; public for the tests.
    void Execute(const std::string& line);

private:
    using Words = std::vector<std::string>;
    void Act(const Words& words);
    bool Query(const Words& words);
    void FramesCommand(const Words& words);
    // Runs frames; the first one takes the input the command gave.
    void Frames(int count, double dt);
    void Settle(double maxSeconds);
    void Touch(const Words& words);
    void Click(const Words& words);
    void Slide(const Words& words);
    // A key or a game-controller button by its name in `names`.
    void Press(const Words& words, const std::map<std::string, Key>& names, const std::string& usage);
    void SetBoard(const Words& words);
    void SetPref(const Words& words);
    void Restart();
    // A new run; each of its frames ends by gathering what happened.
    void Start(const HeadlessRun::Settings& settings);
    void Collect();
    void Answer(const std::string& json);
    void Fail(const std::string& message);
    bool Acting() const;

    const GameData& data_;
    Options options_;
    std::ostream& out_;
    std::unique_ptr<HeadlessRun> run_;
    int restarts_ = 0;
    int lineNumber_ = 0;

    DriverEvents events_;
    std::size_t soundsSeen_ = 0, openedSeen_ = 0, sharedSeen_ = 0, scenesSeen_ = 0;
    bool bannerSeen_ = false;
};

}  // namespace lumora
