#pragma once

#include <array>
#include <streambuf>

namespace lumora {

// A file descriptor (standard input) read as a stream that a quit signal
// ends at once: it waits for input in short polls and looks for the signal
// between them, so a driver waiting for its next command still ends
// promptly through its quit path.
class InterruptibleInput : public std::streambuf {
public:
    explicit InterruptibleInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

}  // namespace lumora
