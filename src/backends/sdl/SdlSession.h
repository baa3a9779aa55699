#pragma once

#include <string>

namespace lumora {

// SDL with video, events and game controllers, and SDL2_ttf, for as
// long as the session lives. When there is no display, ok() is false and
// error() says why; audio is opened apart, by SdlAudio, so that a missing
// sound device never stops the game. The game controllers start apart too,
// once the first frame is on screen: their search of the system's devices
// need not delay it, and SDL reports a pad already plugged in as added.
class SdlSession {
public:
    SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

    bool ok() const { return error_.empty(); }
    void StartGameControllers();
    const std::string& error() const { return error_; }

private:
    bool video_ = false;
    bool fonts_ = false;
    bool controllers_ = false;
    std::string error_;
};

}  // namespace lumora
