// The processor time the calling thread has spent since the clock was made: a time limit held by
// a test against it does not count the time the thread waits for a core. It still grows on a busy
// machine, where other work shares the core's caches and its twin hardware thread.
#pragma once

#include <ctime>

namespace testsupport {

// A processor-time limit of the optimised build, as a test holds it in this build: the address and
// undefined-behaviour sanitizers make the same work about three times as dear, and with every core
// running a test (ctest -j as many as there are cores) the same thread took up to 1.6 times its
// time alone (2.0-2.3 s alone, 3.1-3.7 s with fourteen copies beside it). The limits guard
// against faults that cost ten to a hundred times the work, so the sanitizer build allows six.
inline constexpr double AllowedSeconds(double optimised)
{
#if defined(__SANITIZE_ADDRESS__)
    return 6 * optimised;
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
