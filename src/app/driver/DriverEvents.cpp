/*
 * Gathers the game's events in lists as they come and hands them over as one JSON object, emptying
 * the lists each time so that an event is answered once.
 */
#include "app/driver/DriverEvents.h"

#include "app/driver/Json.h"

namespace lumora {

namespace {
std::string List(const std::vector<std::string>& items) {
    json::Array a;
    for (const auto& item : items) a.Str(item);
    return a.Close();
}
}  // namespace

void DriverEvents::Sound(const std::string& clip) {
    if (clip.starts_with("click")) return sounds_.push_back("click");
    if (clip.starts_with("crush")) return sounds_.push_back("crush");
    if (clip == "life_wasted") return sounds_.push_back("lifeWasted");
    if (clip.starts_with("track_")) return sounds_.push_back("track:" + clip.substr(6));
    sounds_.push_back(clip);
}

std::string DriverEvents::Take(bool stillQuit) {
    json::Object o;
    o.Raw("sounds", List(sounds_)).Raw("log", List(log_)).Raw("opened", List(opened_));
    o.Raw("shared", List(shared_)).Raw("scenes", List(scenes_)).Raw("quit", json::Bool(quit_));
    // Already JSON, so it goes in unquoted; null stands for no banner.
    o.Raw("banner", banner_.empty() ? "null" : banner_);
    const std::string answer = o.Close();
    *this = DriverEvents{};
    // The reset also cleared the quit, so it is set again from the caller's word.
    quit_ = stillQuit;
    return answer;
}

}  // namespace lumora
