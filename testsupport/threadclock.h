// The processor time the calling thread has spent since the clock was made: a time limit held by
// a test against it does not depend on how busy the machine is with other work.
#pragma once

#include <ctime>

namespace testsupport {

// A processor-time limit of the optimised build, as a test holds it in this build: the address and
// undefined-behaviour sanitizers make the same work about three times as dear.
inline constexpr double AllowedSeconds(double optimised)
{
#if defined(__SANITIZE_ADDRESS__)
    return 3 * optimised;
#else
    return optimised;
#endif
}

class tthreadclock {
public:
    tthreadclock() : start_(Now()) {}
    double Seconds() const { return Now() - start_; }

private:
    static double Now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    double start_;
};

}  // namespace testsupport
