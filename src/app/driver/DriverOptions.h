#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/HeadlessDriver.h"

namespace lumora {

// The headless driver's command line.
struct DriverOptions {
    HeadlessDriver::Options driver;
    std::filesystem::path script;  // empty: standard input

    // Parses the options after --headless; an unknown option or a bad value
    // is a one-line message in `error`.
    static std::optional<DriverOptions> Parse(const std::vector<std::string>& args, std::string& error);
    // The per-user preference file, where the windowed game keeps it too.
    static std::filesystem::path DefaultPrefsFile();
};

extern const char* const kHelpText;

}  // namespace lumora
