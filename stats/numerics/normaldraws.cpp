#include "stats/numerics/normaldraws.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

namespace stats {

namespace {

// Below this many draws a thread costs more than it saves.
constexpr size_t NormalDrawsPerThread = 2048;
constexpr size_t NormalDrawThreads = 16;

}  // namespace

// cos(2 pi u). The library's long double cosine reduces any argument beyond pi/4 by its general
// method for arguments of every size, which cost a normal draw more than its logarithm and
// cosine together. The turn u is brought within an eighth of its nearest quarter instead, where
// the subtraction is exact (u and the quarter are within a factor two of each other, or the
// quarter is 0), and the quarter picks the sign and the cosine or the sine of what is left.
extended CosineOfTurn(extended u) {
    const extended quarter = std::floor(4 * u + extended(0.5));
    const extended x = 2 * std::numbers::pi_v<extended> * (u - quarter / 4);  // |x| <= pi/4
    switch (static_cast<long long>(quarter) & 3) {
        case 0: return std::cos(x);
        case 1: return -std::sin(x);
        case 2: return -std::cos(x);
        default: return std::sin(x);
    }
}

tnormalfactors NormalFactors(extended u1, extended u2) {
    return {std::sqrt(-2 * std::log(u1)), CosineOfTurn(u2)};
}

void DrawNormalUniforms(std::span<tnormalfactors> out) {
    for (tnormalfactors& f : out) {
        extended u1 = rtl::Random();
        while (u1 == 0) u1 = rtl::Random();  // the logarithm needs u1 > 0
        f.radius = u1;
        f.cosine = rtl::Random();
    }
}

void NormalFactorsInPlace(std::span<tnormalfactors> part) {
    for (tnormalfactors& f : part) f = NormalFactors(f.radius, f.cosine);
}

size_t UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return size_t(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

size_t NormalDrawParts(size_t draws) {
    const size_t cores = UsableProcessors();
    return std::clamp<size_t>(draws / NormalDrawsPerThread, 1, std::min(cores, NormalDrawThreads));
}

void RunInParts(size_t count, size_t parts, const std::function<void(size_t, size_t)>& fn, size_t threads) {
    parts = std::clamp<size_t>(parts, 1, std::max<size_t>(count, 1));
    const size_t each = (count + parts - 1) / parts;
    const size_t chunks = each > 0 ? (count + each - 1) / each : 0;
    if (chunks <= 1) {
        fn(0, count);
        return;
    }
    // Every thread, this one too, takes the next part not yet taken until none is left, and this
    // one waits for the parts taken, not for the threads: on a busy machine a helper that gets
    // its turn late finds the work done and leaves, instead of holding up the frame. A helper
    // reaches `fn` only through a part it took, so never after this call has returned.
    struct tshared {
        std::atomic<size_t> next{0};
        std::mutex guard;
        std::condition_variable finished;
        size_t done = 0;
    };
    const auto shared = std::make_shared<tshared>();
    const auto work = [shared, job = &fn, each, count, chunks] {
        for (size_t c; (c = shared->next.fetch_add(1)) < chunks;) {
            (*job)(c * each, std::min(count, c * each + each));
            const std::lock_guard<std::mutex> lock(shared->guard);
            if (++shared->done == chunks) shared->finished.notify_all();
        }
    };
    const size_t most = std::min<size_t>(threads > 0 ? threads : parts, UsableProcessors());
    for (size_t helper = 1; helper < std::min(chunks, most); ++helper) {
        try {
            std::thread(work).detach();
        } catch (const std::system_error&) {
            break;  // no thread to be had: the parts left are this thread's
        }
    }
    work();
    std::unique_lock<std::mutex> lock(shared->guard);
    shared->finished.wait(lock, [&] { return shared->done == chunks; });
}

}  // namespace stats
