#pragma once

// The worker pool (one thread per core, for computing jobs) and the growable blocking pool (for
// file work that may wait). Both join their threads when destroyed; queued jobs still run.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace varnolith::runtime {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads = 0);  // 0: one per core
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

class BlockingPool {
public:
    explicit BlockingPool(std::size_t max_threads = 64);
    ~BlockingPool();
    BlockingPool(const BlockingPool&) = delete;
    BlockingPool& operator=(const BlockingPool&) = delete;

    // Starts another thread when every thread is busy, up to the maximum.
    void submit(std::function<void()> job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::size_t idle_ = 0;
    std::size_t max_threads_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace varnolith::runtime
