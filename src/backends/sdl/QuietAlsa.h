#pragma once

namespace lumora {

// While it lives, ALSA keeps its own error lines to itself. SDL opens ALSA
// by name at run time; without a sound card ALSA's default handler writes
// eight lines of its configuration's failures to standard error before SDL
// reports the one error the game logs. The handler is ALSA's process-wide
// setting, so this holds ALSA's library open and installs a silent handler,
// and puts the default back at the end. Where ALSA is missing, or SDL is
// told to use other drivers only, it does nothing: an SDL that loads its
// backends when used then never loads ALSA's library.
class QuietAlsa {
public:
    // Whether SDL may open ALSA, given SDL_AUDIODRIVER's value (null when
    // unset): SDL tries every driver, or those named, comma-separated.
    static bool MayBeUsed(const char* drivers);

    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    [[maybe_unused]] void* library_ = nullptr;  // unused where there is no ALSA
};

}  // namespace lumora
