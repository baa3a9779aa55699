#include "app/window/RestPlan.h"

#include <algorithm>

namespace lumora {

double RestSeconds(double now, double nextDue, double framePeriod, bool drewLastFrame) {
    if (drewLastFrame || framePeriod <= 0) return 0;
    const double gap = nextDue - now;
    return gap > 2 * framePeriod ? std::min(gap - framePeriod, kLongestRest) : 0;
}

}  // namespace lumora
