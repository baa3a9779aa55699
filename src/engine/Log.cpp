/*
 * Appends each warning to a kept list and passes the stored line to the sink, if one is set;
 * taken_ marks where TakeNew starts copying next time.
 */
#include "engine/Log.h"

namespace lumora {

void Log::Warning(std::string_view message) {
    lines_.emplace_back(message);
    if (sink_) sink_(lines_.back());
}

void Log::Warning(std::string_view subsystem, std::string_view message) {
    std::string line(subsystem);
    line += ": ";
    line += message;
    Warning(line);
}

std::vector<std::string> Log::TakeNew() {
    std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return fresh;
}

}  // namespace lumora
