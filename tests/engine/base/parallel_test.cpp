#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/base/parallel.h"

namespace tessera {
namespace {

// Counts how often each index ran, across runs of different sizes, so that a helper left over from a larger run
// that took a job twice, or one of a later run that missed its share, shows.
TEST(ParallelTest, EachIndexRunsOnceInRunsOfAnySize) {
    for (const int count : {0, 1, 2, 7, 1000, 3, 64}) {
        std::vector<std::atomic<int>> runs(count);
        RunInParallel(count, [&](int i) { ++runs[i]; });
        for (int i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << "index " << i << " of " << count;
    }
}

TEST(ParallelTest, AJobMayRunInParallelItselfAndTwoThreadsMayAskAtOnce) {
    constexpr int kOuter = 16;
    constexpr int kInner = 50;
    const auto nested = [](std::vector<std::atomic<int>>& runs) {
        RunInParallel(kOuter,
                      [&](int outer) { RunInParallel(kInner, [&](int inner) { ++runs[outer * kInner + inner]; }); });
    };
    std::vector<std::atomic<int>> first(kOuter * kInner);
    std::vector<std::atomic<int>> second(kOuter * kInner);
    std::thread other([&] { nested(second); });
    nested(first);
    other.join();
    for (int i = 0; i < kOuter * kInner; ++i) {
        ASSERT_EQ(first[i], 1) << i;
        ASSERT_EQ(second[i], 1) << i;
    }
}

// Two jobs that wait for each other finish only if they run at once. Each run follows a larger one, whose helpers may
// still be waking when it starts.
TEST(ParallelTest, TwoJobsRunAtOnce) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
    for (int run = 0; run < 50; ++run) {
        RunInParallel(100, [](int) {});
        std::array<std::atomic<bool>, 2> started{};
        std::atomic<bool> alone = false;
        RunInParallel(2, [&](int i) {
            started[i] = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (!started[1 - i] && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            if (!started[1 - i]) alone = true;
        });
        ASSERT_FALSE(alone) << "run " << run << " went on one thread";
    }
}

}  // namespace
}  // namespace tessera
