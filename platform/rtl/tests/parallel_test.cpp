/*
 * Checks how rtl::ParallelFor hands out task numbers: one run per number for several thread
 * counts, ascending order on the calling thread when there is one thread, and an exception passed
 * on to the caller. Tasks record into shared counters or a list, which are read after the call has
 * returned.
 */
#include "platform/rtl/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ParallelFor, EveryTaskRunsOnceWhateverTheThreads) {
    for (unsigned threads : {0u, 1u, 3u, 64u})
        for (size_t count : {size_t(0), size_t(1), size_t(5), size_t(1000)}) {
            std::vector<std::atomic<int>> runs(count);
            rtl::ParallelFor(count, [&](size_t i) { runs[i].fetch_add(1); }, threads);
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << threads << " threads, task " << i;
        }
}

TEST(ParallelFor, OneThreadRunsInOrderOnTheCaller) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<size_t> order;
    rtl::ParallelFor(4, [&](size_t i) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order.push_back(i);
    }, 1);
    EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3}));
}

TEST(ParallelFor, AnExceptionReachesTheCallerAfterEveryThreadStopped) {
    std::atomic<int> running{0};
    // Task 7 takes its count back before it throws, so a value other than 0 afterwards means a
    // task body was still running.
    EXPECT_THROW(rtl::ParallelFor(200, [&](size_t i) {
        ++running;
        if (i == 7) {
            --running;
            throw std::runtime_error("task 7");
        }
        --running;
    }, 4), std::runtime_error);
    EXPECT_EQ(running.load(), 0);
}

}  // namespace
