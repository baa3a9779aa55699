#pragma once

namespace lumora {

// While it lives, ALSA keeps its own error lines to itself. SDL opens ALSA
// by name at run time; without a sound card ALSA's default handler writes
// eight lines of its configuration's failures to standard error before SDL
// reports the one error the game logs. The handler is ALSA's process-wide
// setting, so this holds ALSA's library open and installs a silent handler,
// and puts the default back at the end. Where ALSA is missing it does nothing.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    [[maybe_unused]] void* library_ = nullptr;  // unused where there is no ALSA
};

}  // namespace lumora
