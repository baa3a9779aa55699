/*
 * Keeps the number of the latest of three signals in a flag that the handler writes and the
 * program's loops poll.
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace lumora::quit_signals {

namespace {
// The type makes the handler's write indivisible, and volatile makes each poll read it afresh.
volatile std::sig_atomic_t received = 0;

extern "C" void Note(int signal) { received = signal; }
}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Received() { return received; }

}  // namespace lumora::quit_signals
