#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// The platform's warning log. Every line is kept (the headless driver reports
// them) and handed to an optional sink, such as standard error.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

    // One line: "SUBSYSTEM: message" when a subsystem is given.
    void Warning(std::string_view message);
    void Warning(std::string_view subsystem, std::string_view message);

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines written since the last call.
    std::vector<std::string> TakeNew();

private:
    Sink sink_;
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
};

}  // namespace lumora
