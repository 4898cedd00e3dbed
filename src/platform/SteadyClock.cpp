#include "platform/SteadyClock.h"

#include <chrono>
#include <ctime>

namespace gv {

double steadySecondsCountingSuspend()
{
#if defined(CLOCK_BOOTTIME)
    // Linux: the monotonic clock plus the time spent suspended.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
#endif
    // Elsewhere the standard steady clock.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace gv
