#include "app/runtime/pools.hpp"

#include <algorithm>

namespace varnolith::runtime {
namespace {

// Takes the next job, or nothing once stopping with an empty queue.
std::function<void()> next_job(std::unique_lock<std::mutex>& lock, std::condition_variable& ready,
                               std::deque<std::function<void()>>& jobs, const bool& stopping) {
    ready.wait(lock, [&] { return stopping || !jobs.empty(); });
    if (jobs.empty()) return {};
    auto job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

}  // namespace

WorkerPool::WorkerPool(std::size_t threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            job = next_job(lock, ready_, jobs_, stopping_);
        }
        if (!job) return;
        job();
    }
}

BlockingPool::BlockingPool(std::size_t max_threads)
    : max_threads_(std::max<std::size_t>(1, max_threads)) {}

BlockingPool::~BlockingPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto& t : threads_) t.join();
}

void BlockingPool::submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (idle_ < jobs_.size() && threads_.size() < max_threads_)
            threads_.emplace_back([this] { run(); });
    }
    ready_.notify_one();
}

void BlockingPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            job = next_job(lock, ready_, jobs_, stopping_);
            --idle_;
        }
        if (!job) return;
        job();
    }
}

}  // namespace varnolith::runtime
