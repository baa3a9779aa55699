#include "backends/sdl/QuietAlsa.h"

#include <SDL_stdinc.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

// ALSA is the sound of a Linux desktop only: a browser or a phone has none,
// and the browser build cannot load libraries at run time at all.
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#define LUMORA_HAS_ALSA 1
#include <dlfcn.h>
#endif

namespace lumora {

bool QuietAlsa::MayBeUsed(const char* drivers) {
    if (!drivers || !*drivers) return true;
    std::string_view rest = drivers;
    while (!rest.empty()) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        const std::string_view name = rest.substr(0, comma);
        // SDL takes a name for every driver it begins, whatever the case.
        if (!name.empty() && name.size() <= 4 && SDL_strncasecmp(name.data(), "alsa", name.size()) == 0) return true;
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return false;
}

#ifdef LUMORA_HAS_ALSA

namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, declared
// here so that the game needs neither ALSA's headers nor a link to it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

SetErrorHandler SetterOf(void* library) {
    return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

QuietAlsa::QuietAlsa()
    : library_(MayBeUsed(std::getenv("SDL_AUDIODRIVER")) ? dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL) : nullptr) {
    if (const SetErrorHandler set = SetterOf(library_)) set(Silent);
}

QuietAlsa::~QuietAlsa() {
    if (!library_) return;
    if (const SetErrorHandler set = SetterOf(library_)) set(nullptr);
    dlclose(library_);
}

#else

QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;

#endif

}  // namespace lumora
