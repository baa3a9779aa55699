// Lumora Quorbit in a browser tab: the page downloads the data into /data
// and reads the store back from IndexedDB before this runs; the page's
// address gives the arguments (?args=--locale%20ru).
#include <emscripten.h>

#include <string>
#include <vector>

#include "app/options/ProgramOptions.h"
#include "app/web/WebStart.h"

namespace {

void StepStart(void* start) { static_cast<lumora::WebStart*>(start)->Step(); }

}  // namespace

int main(int argc, char** argv) {
    using namespace lumora;
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        return parsed.error.empty() ? WebStart::Show(parsed.output, parsed.exitStatus) : WebStart::Fail(parsed.error);
    }
    if (parsed.options->program != Program::Window) {
        return WebStart::Fail("the page runs the game itself, not --headless or --autoplay");
    }
    // The start and the game live as long as the page: the loop never ends
    // but by the page going.
    auto* start = new WebStart(parsed.options->window);
    emscripten_set_main_loop_arg(StepStart, start, 0, 0);
    // Each step of the start is a task of its own, as soon as the browser lets it run.
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
