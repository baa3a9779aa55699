#pragma once

#include <functional>

namespace lumora {

// How long the window loop may wait for input after a frame, so that a
// screen where nothing moves costs no frames at all. It rests only after a
// frame that drew nothing, and only when the next due time (Engine's
// NextDueTime and the loop's own) is more than two frames away. The rest
// begins once the frame has been paced and ends two frame periods before
// the due time: the frame run on waking, which covers the rest in one
// step, lands a period before the due time, and the due time is then
// reached by an ordinary frame, as in the unbroken loop. What starts then
// (a hint's pulse) must not take the rest's long step in its first frame.
// No wait is longer than kLongestRest,
// so a signal's flag is seen soon even when nothing but input is due, and
// a lost wake-up within kLongestRestWithoutFrame.
inline constexpr double kLongestRest = 0.5;
// A wait that ends with no input and nothing due is followed by another,
// without a frame, until this much time has passed: the frame then covers
// every fixed step of the rest at once, and they stay a short burst.
inline constexpr double kLongestRestWithoutFrame = 4.0;
double RestSeconds(double now, double nextDue, double framePeriod, bool drewLastFrame);

// One wait for input: how long it rested, and whether it was cut short (an
// input, or a quit signal).
struct Waited {
    double seconds = 0;
    bool interrupted = false;
};
// The whole rest after a frame that drew nothing: `wait(seconds)` again and
// again, each as RestSeconds allows from where the last ended, until one is
// interrupted, the frame before the due time is reached or
// kLongestRestWithoutFrame has passed. The seconds rested, or 0 where no
// rest was due (then `wait` is never called).
double Rest(double now, double nextDue, double framePeriod, const std::function<Waited(double)>& wait);

}  // namespace lumora
