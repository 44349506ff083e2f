#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tessera {
namespace {

constexpr int kMaxThreads = 8;

}  // namespace

void RunInParallel(int count, const std::function<void(int)>& job) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    const int threads = std::min({static_cast<int>(std::thread::hardware_concurrency()), kMaxThreads, count});
    std::vector<std::jthread> helpers;
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
}

}  // namespace tessera
