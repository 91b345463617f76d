#pragma once

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace varnolith::test {

// Threads of this process now, from /proc: a running watcher shows as its stream, debounce and
// notifier threads, and the notifier's thread starts only once the folder is watched.
inline int process_threads() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Threads:") {
            int count = 0;
            status >> count;
            return count;
        }
        std::getline(status, key);
    }
    return -1;
}

// Threads of this process before a test starts any of its own. A sanitizer's runtime starts a
// helper thread along with the process's first thread: one started and joined here first keeps
// that helper out of what the test counts.
inline int threads_before() {
    std::thread([] {}).join();
    return process_threads();
}

// Polls until the process has `count` threads; false when `timeout` passes first.
inline bool wait_for_threads(int count, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (process_threads() != count) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace varnolith::test
