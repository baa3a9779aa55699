// Lumora Quorbit: the windowed game, or the headless driver with --headless.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/window/RunWindowed.h"
#include "app/autoplay/Autoplay.h"
#include "app/driver/DriverOptions.h"
#include "platform/Engine.h"
#include "scenes/GameData.h"

namespace {

int RunHeadless(const std::vector<std::string>& args, const lumora::GameData& data) {
    std::string error;
    auto options = lumora::DriverOptions::Parse(args, error);
    if (!options) {
        std::cerr << "lumora: " << error << "\n";
        return 2;
    }
    lumora::HeadlessDriver driver(data, options->driver, std::cout);
    if (options->script.empty()) return driver.Run(std::cin);
    std::ifstream script(options->script);
    if (!script) {
        std::cerr << "lumora: cannot read the script " << options->script << "\n";
        return 2;
    }
    return driver.Run(script);
}

int RunAutoplay(const std::vector<std::string>& args, const lumora::GameData& data) {
    std::string error;
    auto options = lumora::AutoplayOptions::Parse(args, error);
    if (!options) {
        std::cerr << "lumora: " << error << "\n";
        return 2;
    }
    const auto reports = lumora::Autoplay(data, *options);
    lumora::PrintReports(reports, *options, std::cout);
    for (const auto& r : reports) {
        if (!r.violations.empty()) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    bool headless = false;
    bool autoplay = false;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << lumora::kHelpText;
            return 0;
        }
        headless = headless || a == "--headless";
        autoplay = autoplay || a == "--autoplay";
    }
    std::vector<std::string> errors;
    const auto data = lumora::GameData::Load(lumora::GameData::DefaultFolder(), errors);
    if (!data) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        std::cerr << "lumora: the game's data is incomplete; nothing was started\n";
        return 1;
    }
    if (autoplay) return RunAutoplay(args, *data);
    if (headless) return RunHeadless(args, *data);
    std::string error;
    const lumora::WindowedOptions options = lumora::ParseWindowedOptions(args, error);
    if (!error.empty()) {
        std::cerr << "lumora: " << error << " (see lumora --help)\n";
        return 2;
    }
    return lumora::RunWindowed(options, [&](lumora::Engine& engine) { lumora::RegisterScreens(engine, *data); });
}
