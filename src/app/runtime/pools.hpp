#pragma once

// The worker pool (one thread per core, for computing jobs) and the growable blocking pool (for
// file work that may wait). Both finish their queued jobs when destroyed; the blocking pool waits
// for them only so long.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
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
    // How long the pool's end waits for jobs still running before it leaves them behind.
    static constexpr std::chrono::milliseconds default_shutdown_grace{3000};

    explicit BlockingPool(std::size_t max_threads = 64,
                          std::chrono::milliseconds shutdown_grace = default_shutdown_grace);
    // Queued jobs still run. Threads still busy after the grace period (a read that never
    // returns) are detached and keep only the pool's shared state alive, so the process can end.
    ~BlockingPool();
    BlockingPool(const BlockingPool&) = delete;
    BlockingPool& operator=(const BlockingPool&) = delete;

    // Starts another thread when every thread is busy, up to the maximum.
    void submit(std::function<void()> job);

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable ready;
        std::condition_variable finished;  // a thread returned
        std::deque<std::function<void()>> jobs;
        std::size_t idle = 0;
        std::size_t running = 0;  // threads started and not yet returned
        bool stopping = false;
    };
    static void run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::size_t max_threads_;
    std::chrono::milliseconds shutdown_grace_;
    std::vector<std::thread> threads_;
};

}  // namespace varnolith::runtime
