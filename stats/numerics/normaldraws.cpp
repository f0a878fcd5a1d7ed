#include "stats/numerics/normaldraws.h"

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

tnormalfactors NormalFactors(extended u1, extended u2) {
    return {std::sqrt(-2 * std::log(u1)), std::cos(2 * std::numbers::pi_v<extended> * u2)};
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

size_t NormalDrawParts(size_t draws) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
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
    const size_t most = std::min<size_t>(threads > 0 ? threads : parts, std::max(1u, std::thread::hardware_concurrency()));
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
