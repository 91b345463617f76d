#include "watcher/folder_notifier.hpp"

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
    std::size_t limit = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> limit;
    return limit;
}

// Holds the event thread in its first call until released, so the kernel queue can overflow.
class BlockedCollector {
public:
    void operator()(const FsNotification& notification) {
        std::unique_lock lock(mutex_);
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
            return std::includes(seen_.begin(), seen_.end(), names.begin(), names.end());
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    std::set<std::string> seen_;
};

// Creates enough files in `folder` that their events overflow the kernel queue of a blocked
// watch (each empty file raises two: create and close); the names, or none when the limit is
// unknown or too large to reach quickly.
std::set<std::string> overflow_with_new_files(const fs::path& folder) {
    const std::size_t limit = max_queued_events();
    if (limit == 0 || limit > 100'000) return {};
    std::set<std::string> names;
    for (std::size_t i = 0; i < limit / 2 + 2000; ++i) {
        const std::string name = "f" + std::to_string(i) + ".yaml";
        std::ofstream(folder / name).flush();
        names.insert(name);
    }
    return names;
}

TEST(FolderNotifier, AQueueOverflowIsAnsweredByARescan) {
    test::TempFolder temp;
    fs::create_directories(temp.path() / "sub");
    BlockedCollector collector;
    auto notifier =
        FolderNotifier::watch(temp.path(), [&](const FsNotification& n) { collector(n); });
    ASSERT_TRUE(notifier) << notifier.error();

    // The overflow drops most of the events.
    const std::set<std::string> names = overflow_with_new_files(temp.path() / "sub");
    if (names.empty()) GTEST_SKIP() << "inotify queue limit " << max_queued_events();
    collector.release();
    EXPECT_TRUE(collector.wait_for_all(names)) << "files lost with the dropped events";
}

// Files deleted while the queue was full raise no event of their own: the rescan names them.
TEST(FolderNotifier, ARescanAlsoReportsWhatVanishedWhileEventsWereLost) {
    test::TempFolder temp;
    const std::set<std::string> vanishing = {"PQ-1.yaml", "PQ-2.yaml", "gone"};
    fs::create_directories(temp.path() / "sub" / "gone");
    for (const char* name : {"PQ-1.yaml", "PQ-2.yaml", "PQ-3.yaml", "gone/PQ-4.yaml"})
        std::ofstream(temp.path() / "sub" / name).flush();
    BlockedCollector collector;
    auto notifier =
        FolderNotifier::watch(temp.path(), [&](const FsNotification& n) { collector(n); });
    ASSERT_TRUE(notifier) << notifier.error();

    if (overflow_with_new_files(temp.path()).empty())
        GTEST_SKIP() << "inotify queue limit " << max_queued_events();
    for (const std::string& name : vanishing) fs::remove_all(temp.path() / "sub" / name);
    collector.release();
    EXPECT_TRUE(collector.wait_for_all({"PQ-1.yaml", "PQ-2.yaml", "gone", "PQ-4.yaml"}))
        << "deleted files never reported";
}

}  // namespace
}  // namespace varnolith
