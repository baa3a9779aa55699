#include "backends/sdl/QuietAlsa.h"

// ALSA is the sound of a Linux desktop only: a browser or a phone has none,
// and the browser build cannot load libraries at run time at all.
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#define LUMORA_HAS_ALSA 1
#include <dlfcn.h>
#endif

namespace lumora {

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

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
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
