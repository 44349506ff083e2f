#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tessera {
namespace {

constexpr int kMaxThreads = 8;

/// Helpers that wait between runs: the game starts by painting hundreds of small models, and a thread made anew for
/// each would cost more than its share of the painting.
class Helpers {
public:
    static Helpers& Get() {
        static Helpers helpers;
        return helpers;
    }

    ~Helpers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    /// False when another run holds them, or when a job itself asks: that run then goes on this thread alone.
    bool Run(int count, const std::function<void(int)>& job) {
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock() || running_ || helping_) return false;
        const int wanted = std::min({static_cast<int>(std::thread::hardware_concurrency()), kMaxThreads, count}) - 1;
        while (Size() < wanted) threads_.emplace_back([this](const std::stop_token&) { Serve(); });
        running_ = true;
        job_ = &job;
        count_ = count;
        next_ = 0;
        joined_ = std::min(wanted, Size());
        left_ = joined_;
        ++round_;
        lock.unlock();
        wake_.notify_all();

        Work();
        lock.lock();
        done_.wait(lock, [&] { return left_ == 0; });
        running_ = false;
        job_ = nullptr;
        return true;
    }

private:
    int Size() const { return static_cast<int>(threads_.size()); }

    void Work() {
        for (int i = next_++; i < count_; i = next_++) (*job_)(i);
    }

    void Serve() {
        helping_ = true;
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || (round_ != seen && joined_ > 0); });
            if (stopping_) return;
            seen = round_;
            --joined_;
            lock.unlock();
            Work();
            lock.lock();
            if (--left_ == 0) done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::jthread> threads_;
    bool stopping_ = false;
    bool running_ = false;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_ = 0;
    int joined_ = 0;
    int left_ = 0;
    std::uint64_t round_ = 0;
    static thread_local bool helping_;
};

thread_local bool Helpers::helping_ = false;

}  // namespace

void RunInParallel(int count, const std::function<void(int)>& job) {
    if (count > 1 && Helpers::Get().Run(count, job)) return;
    for (int i = 0; i < count; ++i) job(i);
}

}  // namespace tessera
