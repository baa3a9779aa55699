/*
 * Turns argument strings into a WindowedOptions through two tables: flags that set a bool, and
 * options whose next argument goes to a Reader, a function that stores the value and returns
 * whether it could be read. The readers hold references into the options being built, so they must
 * not outlive the parsing call. Parsing goes on after a bad value, and only the first problem is
 * kept in the error string.
 */
#include "app/window/WindowedOptions.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace lumora {

namespace {

using Reader = std::function<bool(const std::string&)>;

Reader Number(double& out) {
    return [&out](const std::string& text) {
        char* end = nullptr;
        // Written even when the text is refused: "2s" leaves 2 in `out` and returns false, because
        // the end pointer stops at the "s".
        out = std::strtod(text.c_str(), &end);
        return !text.empty() && end && *end == '\0';
    };
}

Reader Text(std::string& out) {
    return [&out](const std::string& text) {
        out = text;
        return true;
    };
}

Reader Path(std::filesystem::path& out) {
    return [&out](const std::string& text) {
        out = text;
        return !text.empty();
    };
}

}  // namespace

WindowedOptions ParseWindowedOptions(const std::vector<std::string>& args, std::string& error) {
    WindowedOptions o;
    const std::map<std::string, bool*> flags{{"--software", &o.software}, {"--stats", &o.stats}, {"--demo", &o.demo}};
    const std::map<std::string, Reader> valued{
        {"--prefs", Path(o.prefsFile)},
        {"--locale", Text(o.language)},
        {"--screenshot", Path(o.screenshot)},
        {"--after", Number(o.screenshotAfter)},
        {"--quit-after", Number(o.quitAfter)},
        {"--press",
         [&o](const std::string& text) {
             o.presses.push_back(text);
             return !text.empty();
         }},
        {"--seed",
         [&o](const std::string& text) {
             char* end = nullptr;
             o.seed = std::strtoull(text.c_str(), &end, 10);
             return !text.empty() && end && *end == '\0';
         }},
        {"--window",
         [&o](const std::string& text) {
             return std::sscanf(text.c_str(), "%dx%d", &o.windowWidth, &o.windowHeight) == 2 && o.windowWidth > 0 &&
                    o.windowHeight > 0;
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (auto flag = flags.find(args[i]); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        const auto reader = valued.find(args[i]);
        // An unknown argument is passed over without an error.
        if (reader == valued.end()) continue;
        if (i + 1 >= args.size()) {
            if (error.empty()) error = args[i] + ": needs a value";
            continue;
        }
        // The next argument is the value whatever it looks like: "--prefs --demo" names a file
        // "--demo" and sets no flag.
        ++i;
        if (!reader->second(args[i]) && error.empty()) error = args[i - 1] + ": cannot read \"" + args[i] + "\"";
    }
    return o;
}

}  // namespace lumora
