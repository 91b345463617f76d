/*
 * Makes the kernel's inotify queue overflow while the watcher's callback is held up, then checks
 * that every file created meanwhile is still reported. The order matters: watch, create the files,
 * and only then release the callback.
 */
#include "commands/folder_notifier.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "temp_folder.hpp"

namespace varnolith {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::size_t max_queued_events() {
    // Stays 0 where the limit can't be read, and the test is then skipped.
    std::size_t limit = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> limit;
    return limit;
}

// Holds the event thread in its first call until released, so the kernel queue can overflow.
class BlockedCollector {
public:
    void operator()(const FsNotification& notification) {
        std::unique_lock lock(mutex_);
        // Waiting gives up the mutex, so release() can take it and wake this thread.
        changed_.wait(lock, [&] { return released_; });
        if (notification) {
            for (const auto& p : notification->paths) seen_.insert(p.filename().string());
        }
        changed_.notify_all();
    }

    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    bool wait_for_all(const std::set<std::string>& names) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] {
            // std::includes needs both ranges sorted, which std::set guarantees. Extra or repeated
            // reports do no harm.
            return std::includes(seen_.begin(), seen_.end(), names.begin(), names.end());
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    std::set<std::string> seen_;
};

TEST(FolderNotifier, AQueueOverflowIsAnsweredByARescan) {
    const std::size_t limit = max_queued_events();
    // The upper bound keeps the number of files to create reasonable.
    if (limit == 0 || limit > 100'000) GTEST_SKIP() << "inotify queue limit " << limit;

    test::TempFolder temp;
    fs::create_directories(temp.path() / "sub");
    // Declared before the notifier and so destroyed after it, since the callback refers to it.
    BlockedCollector collector;
    auto notifier =
        FolderNotifier::watch(temp.path(), [&](const FsNotification& n) { collector(n); });
    ASSERT_TRUE(notifier) << notifier.error();

    // Each empty file raises two events (create, close); the overflow drops most of them.
    std::set<std::string> names;
    // With a limit of 16384 this makes 10192 files and so about 20384 events, some 4000 more than
    // fit.
    for (std::size_t i = 0; i < limit / 2 + 2000; ++i) {
        const std::string name = "f" + std::to_string(i) + ".yaml";
        std::ofstream(temp.path() / "sub" / name).flush();
        names.insert(name);
    }
    collector.release();
    EXPECT_TRUE(collector.wait_for_all(names)) << "files lost with the dropped events";
}

}  // namespace
}  // namespace varnolith
