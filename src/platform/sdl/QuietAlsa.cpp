#include "platform/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace lumora {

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

}  // namespace lumora
