#pragma once

namespace lumora {

// SIGTERM, SIGINT and SIGHUP ask the program to end. The handler only notes
// the signal; each program's loop sees it at its next frame and ends through
// the same quit path as closing the window (best score recorded, store
// written). The note is the programs' one process-wide state: a signal
// handler can reach nothing else.
namespace quit_signals {

// Installs the handler, without SA_RESTART, so that a blocking read or wait
// returns at once.
void Install();
// The signal that asked the program to end, 0 if none has.
int Received();

}  // namespace quit_signals

}  // namespace lumora
