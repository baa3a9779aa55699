#pragma once

namespace lumora {

// The window's loop reads game controllers itself, once a frame: SDL
// otherwise reads them at every event poll and, while one is plugged in,
// turns a wait for events into a poll every millisecond (a resting game
// then costs a hundred times what it costs without one).
void ReadControllersInTheLoop();

// Reads the game controllers (their buttons, axes and plugging) into
// SDL's event queue.
void ReadControllers();

// Whether a game controller is plugged in (SDL has seen one).
bool ControllersPlugged();

// Waits up to `ms` for an event, which stays queued. With a controller
// plugged in, the controllers are read every `controllerMs` meanwhile, so
// a press ends the wait as soon as a frame would have seen it.
bool WaitForEvent(int ms, int controllerMs);

}  // namespace lumora
