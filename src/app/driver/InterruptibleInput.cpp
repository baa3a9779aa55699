/*
 * Refills the stream's buffer by turns of a look at the quit signal and a bounded poll; a signal,
 * the end of input and a failed call all reach the reader as end of file.
 */
#include "app/driver/InterruptibleInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "app/QuitSignals.h"

namespace lumora {

namespace {
// Bounds the wait when a signal lands between the look and the poll.
constexpr int kPollMs = 100;
}  // namespace

InterruptibleInput::int_type InterruptibleInput::underflow() {
    while (quit_signals::Received() == 0) {
        pollfd ready{fd_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kPollMs);
        if (polled < 0 && errno != EINTR) return traits_type::eof();
        if (polled <= 0) continue;
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        // to_int_type keeps a 0xFF byte from being taken for eof.
        return traits_type::to_int_type(buffer_[0]);
    }
    return traits_type::eof();
}

}  // namespace lumora
