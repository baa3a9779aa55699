#pragma once

#include <string>
#include <vector>

namespace lumora {

// What happened since the last `events` query, gathered from whichever
// services ran the game, and answered as the driver's one line of JSON.
class DriverEvents {
public:
    // A clip's name as the driver reports it: "click_2" as "click", "track_1" as "track:1".
    void Sound(const std::string& clip);
    void Log(std::string line) { log_.push_back(std::move(line)); }
    void Opened(std::string address) { opened_.push_back(std::move(address)); }
    void Shared(std::string text) { shared_.push_back(std::move(text)); }
    void Scene(std::string name) { scenes_.push_back(std::move(name)); }
    void Quit() { quit_ = true; }
    // The banner's JSON object, reported once.
    void Banner(std::string json) { banner_ = std::move(json); }

    // The answer, after which the lists start empty; a quit stays reported
    // while `stillQuit`.
    std::string Take(bool stillQuit);

private:
    std::vector<std::string> sounds_, log_, opened_, shared_, scenes_;
    bool quit_ = false;
    std::string banner_;
};

}  // namespace lumora
