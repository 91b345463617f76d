/*
 * Both pools share one waiting rule: a thread sleeps until there is a job or the pool is stopping,
 * and leaves only when the queue is empty, so jobs queued before the stop are still taken. Jobs
 * run with the mutex released, so they can submit more work. WorkerPool starts its threads up
 * front and joins them; BlockingPool grows on submit and stops waiting after a grace period.
 */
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
    // hardware_concurrency may return 0, which would leave the pool without threads.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a thread about to sleep cannot miss the wake-up.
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
        // An empty function means stop, so a submitted job must be callable.
        if (!job) return;
        job();
    }
}

BlockingPool::BlockingPool(std::size_t max_threads, std::chrono::milliseconds shutdown_grace)
    : max_threads_(std::max<std::size_t>(1, max_threads)), shutdown_grace_(shutdown_grace) {}

BlockingPool::~BlockingPool() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->ready.notify_all();
    // The wait releases the mutex, which lets threads take the remaining jobs.
    const bool done =
        shared_->finished.wait_for(lock, shutdown_grace_, [&] { return shared_->running == 0; });
    lock.unlock();
    for (auto& t : threads_) {
        if (done)
            t.join();
        else
            t.detach();
    }
}

void BlockingPool::submit(std::function<void()> job) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back(std::move(job));
        // With two idle threads, two queued jobs start no thread; a third makes 2 < 3 and starts
        // one.
        if (shared_->idle < shared_->jobs.size() && threads_.size() < max_threads_) {
            // Counted before the thread starts, so the destructor cannot see zero too early.
            ++shared_->running;
            // Captures the shared state and not the pool, because a detached thread may outlive
            // the pool.
            threads_.emplace_back([shared = shared_] { run(shared); });
        }
    }
    shared_->ready.notify_one();
}

void BlockingPool::run(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(shared->mutex);
            ++shared->idle;
            job = next_job(lock, shared->ready, shared->jobs, shared->stopping);
            --shared->idle;
            if (!job) {
                --shared->running;
                shared->finished.notify_all();
                return;
            }
        }
        job();
    }
}

}  // namespace varnolith::runtime
