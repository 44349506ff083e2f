#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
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
        threads_.clear();
    }

    /// False when a job asks, when another thread's run holds the helpers, or when there is no other core: that run
    /// then goes on its caller's thread alone.
    bool Run(int count, const std::function<void(int)>& job) {
        const int wanted = std::min(threadCount_, count) - 1;
        if (helping_ || wanted < 1) return false;
        std::unique_lock lock(mutex_);
        if (running_) return false;
        while (Size() < wanted) threads_.emplace_back([this] { Serve(); });
        running_ = true;
        job_ = &job;
        count_ = count;
        next_ = 0;
        open_ = wanted;
        busy_ = wanted;
        ++round_;
        lock.unlock();
        wake_.notify_all();

        std::exception_ptr error;
        try {
            Work();
        } catch (...) {
            error = std::current_exception();
            next_ = count_;
        }
        lock.lock();
        // The jobs are all handed out, so a helper that has not woken yet has nothing to do.
        busy_ -= open_;
        open_ = 0;
        done_.wait(lock, [&] { return busy_ == 0; });
        running_ = false;
        job_ = nullptr;
        if (error) std::rethrow_exception(error);
        return true;
    }

private:
    Helpers() : threadCount_(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads)) {}

    int Size() const { return static_cast<int>(threads_.size()); }

    void Work() {
        for (int i = next_++; i < count_; i = next_++) (*job_)(i);
    }

    void Serve() {
        helping_ = true;
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || (round_ != seen && open_ > 0); });
            if (stopping_) return;
            seen = round_;
            --open_;
            lock.unlock();
            Work();
            lock.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }

    const int threadCount_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::jthread> threads_;
    bool stopping_ = false;
    bool running_ = false;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_ = 0;
    /// The places in this run that no helper has taken yet.
    int open_ = 0;
    /// The places taken or still open, whose helpers the run waits for.
    int busy_ = 0;
    /// Counts the runs, so that a helper joins each at most once.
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
