/*
 * Plans single waits from the due time and chains them, adding up the time each really took.
 */
#include "app/window/RestPlan.h"

#include <algorithm>

namespace lumora {

double RestSeconds(double now, double nextDue, double framePeriod, bool drewLastFrame) {
    if (drewLastFrame || framePeriod <= 0) return 0;
    const double gap = nextDue - now;
    // With a period of 0.05, a due time 0.3 away allows 0.2; one 2 away is cut to 0.5.
    return gap > 2 * framePeriod ? std::min(gap - 2 * framePeriod, kLongestRest) : 0;
}

double Rest(double now, double nextDue, double framePeriod, const std::function<Waited(double)>& wait) {
    double rested = 0;
    for (double seconds = RestSeconds(now, nextDue, framePeriod, false); seconds > 0;
         seconds = RestSeconds(now + rested, nextDue, framePeriod, false)) {
        const Waited waited = wait(seconds);
        rested += waited.seconds;
        if (waited.interrupted || rested >= kLongestRestWithoutFrame) break;
    }
    return rested;
}

}  // namespace lumora
