/*
 * Runs the file watcher subscriptions for real, with temporary folders, live threads and actual
 * waiting. A SubscriptionSet starts and stops watchers as sync is given a new list, and their
 * messages, mapped to text, land in a queue that the tests read with a time limit. The number of
 * threads in the process shows when a watcher is up and whether it has gone. Failures are reported
 * on standard error, which some tests capture and compare word for word. Tests wait for the
 * threads before writing, since a change made too early could be missed.
 */
#include "app/subscriptions/file_watchers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>
#include <vector>

#include "app/runtime/subscription_set.hpp"
#include "delivered.hpp"
#include "process_threads.hpp"
#include "watcher/change_text.hpp"
#include "watcher/temp_folder.hpp"
#include "watcher/watcher.hpp"

namespace varnolith {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Sub = runtime::Subscription<std::string>;

// Threads of one running watcher: its stream, its debounce thread and its notifier's thread.
constexpr int watcher_threads = 3;

Sub project_watcher(const fs::path& folder) {
    return project_file_watcher(folder,
                                [](FileChange c) { return "project " + test::describe(c); });
}

// The folder is copied into the callback, which runs long after this function has returned. Paths
// are reported relative to it, so the text does not depend on where the temporary folder is.
Sub tasks_watcher(const fs::path& folder) {
    return agent_tasks_watcher(
        folder, [folder](fs::path p) { return "tasks " + p.lexically_relative(folder).string(); });
}

// The order of the members matters: set uses the clock and the queue, so it is built last and
// destroyed first, while both still exist for its threads.
struct Watching {
    runtime::SystemClock clock;
    test::Delivered<std::string> got;
    runtime::SubscriptionSet<std::string> set{clock, got.deliver()};
};

TEST(FileWatcherSubscriptions, EachWriteArrivesAsOneMessage) {
    test::TempFolder temp;
    const fs::path data = temp.path() / "shop/.varnolith";
    const fs::path tasks = temp.path() / "tasks";
    fs::create_directories(data / "default/issues");
    fs::create_directories(tasks / "s1");
    // Counted before anything is started, as the base for the later thread counts.
    const int before = test::threads_before();

    Watching w;
    w.set.sync({project_watcher(data), tasks_watcher(tasks)});
    EXPECT_EQ(w.set.identities(), (std::vector<std::string>{project_file_watcher_key(data),
                                                            agent_tasks_watcher_key(tasks)}));
    // Two watchers of three threads each, so six more than before.
    ASSERT_TRUE(test::wait_for_threads(before + 2 * watcher_threads, 2s));

    test::write_file(data / "default/issues/PQ-12.yaml");
    test::write_file(tasks / "s1/1.json");
    // Listens for the full time instead of stopping at two messages, so a write reported twice
    // would show up as an extra one.
    auto messages = w.got.collect(1500ms);
    // The two watchers run independently and may report in either order.
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages,
              (std::vector<std::string>{"project IssueChanged PQ-12", "tasks s1/1.json"}));
}

TEST(FileWatcherSubscriptions, DroppingReleasesTheWatcherAndItsThreads) {
    test::TempFolder temp;
    const int before = test::threads_before();
    Watching w;
    w.set.sync({project_watcher(temp.path())});
    ASSERT_TRUE(test::wait_for_threads(before + watcher_threads, 2s));

    // The change is still being held back by the debounce thread when the watcher is dropped.
    test::write_file(temp.path() / "project.yaml");  // pending, never reported
    const auto dropping = std::chrono::steady_clock::now();
    w.set.sync({});
    EXPECT_LT(std::chrono::steady_clock::now() - dropping, 1s);  // one wait period, tolerantly
    // Compared at once, without waiting, so sync must not return until the threads have ended.
    EXPECT_EQ(test::process_threads(), before);
    EXPECT_FALSE(w.got.next(0ms).has_value());
}

// Standard error for as long as it lives; safe to write from other threads.
class CapturedStderr : public std::streambuf {
public:
    // old_ is declared last, so the mutex, condition and text are ready by the time this swap lets
    // other threads write here.
    CapturedStderr() : old_(std::cerr.rdbuf(this)) {}
    // Puts the former buffer back before the members go away; otherwise std::cerr would keep
    // pointing at a destroyed object.
    ~CapturedStderr() override { std::cerr.rdbuf(old_); }

    std::string text() {
        std::lock_guard lock(mutex_);
        return text_;
    }
    // Waits for a line break rather than any text, because a message may arrive in several pieces.
    bool wait_for_line(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout,
                                 [&] { return text_.find('\n') != std::string::npos; });
    }

protected:
    // No buffer space is ever set up, so a character written singly comes straight here. The
    // end-of-file value carries no character and adds nothing.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) append(std::string(1, traits_type::to_char_type(c)));
        return c;
    }
    // Takes a whole piece of text under one lock, so pieces from different threads cannot mix
    // within it.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        append(std::string(s, static_cast<std::size_t>(n)));
        return n;
    }

private:
    void append(const std::string& s) {
        {
            std::lock_guard lock(mutex_);
            text_ += s;
        }
        // Called after the lock is released, so a woken waiter can take it straight away.
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string text_;
    std::streambuf* old_;
};

TEST(FileWatcherSubscriptions, AFailedStartStaysIdleAndNeverRetries) {
    test::TempFolder temp;
    const fs::path missing = temp.path() / "gone/.varnolith";
    // Declared before the watchers so that it is destroyed after them, and their threads never
    // write to a buffer that is gone.
    CapturedStderr captured;
    Watching w;
    w.set.sync({project_watcher(missing)});
    // The failure must have been reported before the folder is created, or the first attempt might
    // succeed.
    ASSERT_TRUE(captured.wait_for_line(2s));

    // The folder appears and changes: a retrying stream would now watch it and report.
    test::write_file(missing / "project.yaml");
    EXPECT_TRUE(w.got.collect(800ms).empty());
    w.set.sync({});
    // An exact match also proves that the failure was reported once, with no further attempts.
    EXPECT_EQ(captured.text(), "Failed to create file watcher: file watch error: cannot watch " +
                                   missing.string() + ": No such file or directory\n");
}

TEST(FileWatcherSubscriptions, AFolderDeletedAndBroughtBackIsWatchedAgain) {
    test::TempFolder temp;
    const fs::path data = temp.path() / "shop/.varnolith";
    fs::create_directories(data / "default/issues");
    const int before = test::threads_before();
    CapturedStderr captured;
    Watching w;
    w.set.sync({project_watcher(data)});
    ASSERT_TRUE(test::wait_for_threads(before + watcher_threads, 2s));

    fs::remove_all(data);
    ASSERT_TRUE(captured.wait_for_line(2s));
    // The count falls back with no call to sync, so the stream has ended by itself after losing
    // its folder.
    ASSERT_TRUE(test::wait_for_threads(before, 2s)) << "the stream goes on after its watcher";

    fs::create_directories(data / "default/issues");
    // The set was never told to drop this identity. It must notice that the earlier stream has
    // ended and start a new one, instead of treating the watcher as still running.
    w.set.sync({project_watcher(data)});  // the same identity, wanted once more
    ASSERT_TRUE(test::wait_for_threads(before + watcher_threads, 2s));
    test::write_file(data / "default/issues/PQ-2.yaml");
    EXPECT_EQ(w.got.collect(1500ms), std::vector<std::string>{"project IssueChanged PQ-2"});
    // Stops the watcher before the text is compared, and the comparison shows that this ordinary
    // stop reports nothing.
    w.set.sync({});
    EXPECT_EQ(captured.text(), "File watcher stopped: file watch error: " + data.string() +
                                   " was deleted or moved away\n");
}

// Two subscriptions built separately for one folder share an identity, and another folder gives a
// different one. The prefix keeps the two kinds of watcher apart even when they are given the same
// path.
TEST(FileWatcherSubscriptions, TheWatchedFolderIsTheIdentity) {
    const Sub a = project_watcher("/home/ana/shop/.varnolith");
    EXPECT_EQ(a.identity(), "file-watcher-/home/ana/shop/.varnolith");
    EXPECT_EQ(project_watcher("/home/ana/shop/.varnolith").identity(), a.identity());
    EXPECT_NE(project_watcher("/home/ana/cafe/.varnolith").identity(), a.identity());
    EXPECT_EQ(tasks_watcher("/home/ana/.claude/tasks").identity(),
              "agent-tasks-watcher-/home/ana/.claude/tasks");
}

}  // namespace
}  // namespace varnolith
