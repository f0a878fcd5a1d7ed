/*
 * Threads draw task indexes from one shared atomic counter, so a slow task holds up only the
 * thread running it. The caller draws alongside the helpers, then joins them before the first
 * stored exception is rethrown.
 */
#include "platform/rtl/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace rtl {

void ParallelFor(size_t count, const std::function<void(size_t)>& task, unsigned threads) {
    if (count == 0) return;
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // Both operands are at least 1 here, so the subtraction cannot wrap.
    const size_t helpers = std::min<size_t>(threads, count) - 1;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr first;
    std::mutex guard;
    auto work = [&] {
        for (size_t i; !failed.load(std::memory_order_relaxed) && (i = next.fetch_add(1)) < count;) {
            try {
                task(i);
            } catch (...) {
                std::lock_guard lock(guard);
                if (!first) first = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (size_t k = 0; k < helpers; ++k) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the others share the tasks
        }
    }
    work();
    // The helpers use the locals above by reference, so they must end before this function does;
    // after the joins, first can be read without the lock.
    for (std::thread& t : pool) t.join();
    if (first) std::rethrow_exception(first);
}

}  // namespace rtl
