/*
 * Runs the folder watchers on real files in temporary folders and compares their reports, turned
 * into text, with what each action should raise. The usual path is to prepare a tree, start a
 * watcher, change files, then poll receive_for until a time window closes or the stream ends.
 * Texts are sorted before comparison where several may arrive in varying order. Other tests cover
 * prompt stopping, failed starts and the loss of the watched folder, with the exact line written
 * to standard error.
 */
#include "watcher/watcher.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "change_text.hpp"
#include "temp_folder.hpp"
#include "watcher/debounce.hpp"

namespace varnolith {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
namespace fs = std::filesystem;

// Real file-system timing: every case waits this long after its last action, far beyond the
// 500-600 ms in which a change is due.
constexpr milliseconds settle_time = 1500ms;

struct Arrival {
    milliseconds after;
    std::string text;
};

// The two overloads let collect and until_closed serve both kinds of watcher: a FileChange is
// described without the root, while a plain path is shown relative to it.
std::string text_of(const FileChange& change, const fs::path&) { return test::describe(change); }
std::string text_of(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).string();
}

// Both the window and each arrival's age count from `since`, which the caller may take before its
// own action. The clock is checked only between receives, so a call can overrun the window by
// about one watch_wait_period.
template <class Change>
std::vector<Arrival> collect(FolderWatcher<Change>& watcher, const fs::path& root,
                             steady_clock::time_point since, milliseconds window) {
    std::vector<Arrival> arrivals;
    while (steady_clock::now() - since < window) {
        auto next = watcher.receive_for(watch_wait_period);
        // A closed stream brings nothing more, so the rest of the window is not waited out.
        if (next.status == ReceiveStatus::Closed) break;
        if (next.value) {
            arrivals.push_back(
                {std::chrono::duration_cast<milliseconds>(steady_clock::now() - since),
                 text_of(*next.value, root)});
        }
    }
    return arrivals;
}

// Duplicates are kept on purpose: a change reported twice must make the comparison fail.
std::vector<std::string> sorted_texts(const std::vector<Arrival>& arrivals) {
    std::vector<std::string> texts;
    for (const auto& a : arrivals) texts.push_back(a.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// One scenario for run_cases. Whatever `prepare` creates is there before the watcher starts, so
// `expected` lists only what `act` causes.
struct WatchCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;  // before the watch starts
    std::function<void(const fs::path&)> act;
    std::vector<std::string> expected;  // sorted
};

// Each case in its own folder and thread, so the real waits overlap.
template <class Change>
void run_cases(const std::vector<WatchCase>& cases) {
    // Sized before the threads start, so each thread writes its own element without a lock and
    // nothing is reallocated under it.
    std::vector<std::string> outcomes(cases.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index is captured by value because the loop goes on changing it; the references stay
        // valid since the threads are joined before this function returns.
        threads.emplace_back([&, i] {
            test::TempFolder temp;
            const fs::path root = temp.path() / "watched";
            fs::create_directories(root);
            cases[i].prepare(root);
            auto watcher = FolderWatcher<Change>::start(root);
            if (!watcher) {
                // A failed start becomes the outcome text, so the comparison below reports it
                // under the case's name.
                outcomes[i] = "start failed: " + watcher.error().display();
                return;
            }
            cases[i].act(root);
            // The window opens only after `act` has finished, so a slow action doesn't shorten the
            // wait.
            auto texts = sorted_texts(collect(*watcher, root, steady_clock::now(), settle_time));
            for (const auto& t : texts) outcomes[i] += t + ";";
        });
    }
    // Joining first makes the outcomes complete before they are read. Each is one string, such as
    // "IssueChanged PQ-1;IssueChanged PQ-2;".
    for (auto& t : threads) t.join();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        std::string expected;
        for (const auto& t : cases[i].expected) expected += t + ";";
        EXPECT_EQ(outcomes[i], expected);
    }
}

void nothing(const fs::path&) {}

TEST(ProjectFileWatcher, OneWriteIsReportedOnceAfterHalfASecond) {
    test::TempFolder temp;
    fs::create_directories(temp.path() / "default/issues");
    auto watcher = ProjectFileWatcher::start(temp.path());
    ASSERT_TRUE(watcher) << watcher.error().display();

    // Taken before the write, so the measured delay is never shorter than the real one. The 1200
    // ms window runs on past the 700 ms upper bound to catch a second report of the same write.
    const auto written = steady_clock::now();
    test::write_file(temp.path() / "default/issues/PQ-12.yaml");
    auto arrivals = collect(*watcher, temp.path(), written, 1200ms);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].text, "IssueChanged PQ-12");
    EXPECT_GE(arrivals[0].after, 500ms);
    EXPECT_LE(arrivals[0].after, 700ms);
}

TEST(ProjectFileWatcher, ReportsEachChangedItemOnce) {
    run_cases<FileChange>({
        {"ten_quick_writes",
         nothing,
         [](const fs::path& d) {
             // The writes follow each other far faster than the half second a change is held back,
             // so they merge into one report.
             for (int i = 0; i < 10; ++i) test::write_file(d / "default/issues/PQ-1.yaml");
         },
         {"IssueChanged PQ-1"}},
        {"delete",
         [](const fs::path& d) { test::write_file(d / "default/bugs/PQ-3.yaml"); },
         [](const fs::path& d) { fs::remove(d / "default/bugs/PQ-3.yaml"); },
         {"BugChanged PQ-3"}},
        {"rename",
         [](const fs::path& d) { test::write_file(d / "default/issues/PQ-1.yaml"); },
         [](const fs::path& d) {
             // A rename touches two items: the old name has vanished and the new one has appeared,
             // so both are reported.
             fs::rename(d / "default/issues/PQ-1.yaml", d / "default/issues/PQ-2.yaml");
         },
         {"IssueChanged PQ-1", "IssueChanged PQ-2"}},
        {"move_to_archive",
         [](const fs::path& d) {
             // The archive folder is made here because rename doesn't create parents. Old and new
             // path name the same item, so the move gives one change, not two.
             test::write_file(d / "default/epics/EPIC-001.yaml");
             fs::create_directories(d / "default/epics/archive");
         },
         [](const fs::path& d) {
             fs::rename(d / "default/epics/EPIC-001.yaml",
                        d / "default/epics/archive/EPIC-001.yaml");
         },
         {"EpicChanged EPIC-001"}},
        {"atomic_save",
         [](const fs::path& d) { test::write_file(d / "default/issues/PQ-5.yaml"); },
         [](const fs::path& d) {
             // Saves the way an editor would: write a temporary, then rename it over the target.
             // The temporary's name must not show up; only the final name counts.
             test::write_file(d / "default/issues/.PQ-5.yaml.vn-tmp-abc", "title: new\n");
             fs::rename(d / "default/issues/.PQ-5.yaml.vn-tmp-abc", d / "default/issues/PQ-5.yaml");
         },
         {"IssueChanged PQ-5"}},
        {"new_channel_folder_with_a_file",
         nothing,
         [](const fs::path& d) { test::write_file(d / "mobile/issues/MB-1.yaml"); },
         {"IssueChanged MB-1"}},
        {"lists_and_unwatched_files",
         nothing,
         [](const fs::path& d) {
             test::write_file(d / "project.yaml");
             test::write_file(d / "statuses.yaml");
             test::write_file(d / "default/flows/FLOW-001.yaml");
             test::write_file(d / "default/notes/todo.md");
         },
         {"FlowChanged FLOW-001", "ProjectConfigChanged"}},
    });
}

TEST(AgentTasksWatcher, ReportsEveryPathUnderTheFolder) {
    // Folders count as paths here, so new ones are listed beside their files. In the first case
    // "s1" is missing from the expected list because it existed before the start.
    run_cases<fs::path>({
        {"file_of_any_kind",
         [](const fs::path& d) { fs::create_directories(d / "s1"); },
         [](const fs::path& d) { test::write_file(d / "s1/1.json"); },
         {"s1/1.json"}},
        // Files created before the new folders' watches exist are found by listing them.
        {"nested_new_folders",
         nothing,
         [](const fs::path& d) { test::write_file(d / "a/b/c/t.json"); },
         {"a", "a/b", "a/b/c", "a/b/c/t.json"}},
        // A folder moved within the tree must report under its new name afterwards.
        {"moved_folder",
         [](const fs::path& d) { fs::create_directories(d / "old"); },
         [](const fs::path& d) {
             fs::rename(d / "old", d / "new");
             test::write_file(d / "new/1.json");
         },
         {"new", "new/1.json", "old"}},
    });
}

TEST(Watcher, StopsWithinOneWaitWithoutReportingWhatIsPending) {
    test::TempFolder temp;
    auto watcher = ProjectFileWatcher::start(temp.path());
    ASSERT_TRUE(watcher) << watcher.error().display();
    const auto written = steady_clock::now();
    test::write_file(temp.path() / "default/issues/PQ-12.yaml");
    // 200 ms is less than the half second a change is held back, so the write is still pending
    // when the watcher is destroyed below.
    EXPECT_TRUE(collect(*watcher, temp.path(), written, 200ms).empty());

    // The watcher is moved into a block of its own and destroyed at its closing brace, so the time
    // measured is that of the destructor. The extra 50 ms allows for scheduling.
    const auto stopping = steady_clock::now();
    { auto gone = std::move(*watcher); }
    EXPECT_LT(steady_clock::now() - stopping, watch_wait_period + 50ms);
}

// Captures what goes to standard error while it lives.
class CapturedStderr {
public:
    // Swaps the buffer of std::cerr for the whole process, so it catches stream output from other
    // threads too, but not what is written through C's stderr. The destructor puts the old buffer
    // back while text_ still exists.
    CapturedStderr() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedStderr() { std::cerr.rdbuf(old_); }
    std::string text() const { return text_.str(); }

private:
    // Must stay declared before old_, whose initializer already uses this stream's buffer.
    std::ostringstream text_;
    std::streambuf* old_;
};

TEST(Watcher, AFolderThatCannotBeWatchedFailsWithOneLine) {
    test::TempFolder temp;
    test::write_file(temp.path() / "plain_file");
    const fs::path missing = temp.path() / "missing";
    const fs::path file = temp.path() / "plain_file";
    // `line` is only the prefix of the message; the full output is that prefix, then `error`, then
    // a newline.
    const struct {
        const char* name;
        bool project;
        fs::path folder;
        std::string error;
        std::string line;
    } cases[] = {
        {"project_folder_missing", true, missing,
         "file watch error: cannot watch " + missing.string() + ": No such file or directory",
         "Failed to create file watcher: "},
        {"agent_folder_missing", false, missing,
         "file watch error: cannot watch " + missing.string() + ": No such file or directory",
         "Failed to create agent tasks watcher: "},
        {"project_folder_is_a_file", true, file,
         "file watch error: cannot watch " + file.string() + ": Not a directory",
         "Failed to create file watcher: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CapturedStderr captured;
        // Held by value because the result of start is a temporary that is gone after this
        // statement.
        const StorageError error = c.project ? ProjectFileWatcher::start(c.folder).error()
                                             : AgentTasksWatcher::start(c.folder).error();
        EXPECT_EQ(error.kind, StorageError::Kind::WatchFailed);
        EXPECT_EQ(error.display(), c.error);
        // Exact equality also shows that nothing else was printed. The capture is new for each
        // case, so no earlier text is left in it.
        EXPECT_EQ(captured.text(), c.line + c.error + "\n");
    }
}

// Every change up to the end of the stream, sorted, and whether it ended within `limit`.
template <class Change>
std::pair<std::vector<std::string>, bool> until_closed(FolderWatcher<Change>& watcher,
                                                       const fs::path& root, milliseconds limit) {
    std::vector<std::string> texts;
    const auto until = steady_clock::now() + limit;
    while (steady_clock::now() < until) {
        auto next = watcher.receive_for(watch_wait_period);
        if (next.status == ReceiveStatus::Closed) {
            std::sort(texts.begin(), texts.end());
            return {texts, true};
        }
        // A receive that merely timed out carries no value and just leads to another try until the
        // limit.
        if (next.value) texts.push_back(text_of(*next.value, root));
    }
    return {texts, false};
}

// Nothing more can come from a folder that is gone: the watcher says so once, delivers what it
// saw before, and ends, so that a new one can start when the folder is back.
TEST(Watcher, AWatchedFolderDeletedOrMovedAwayEndsTheWatcher) {
    // Deleting the tree removes each file in it, so those changes are still delivered before the
    // end. Moving the root leaves its contents untouched, so no item changes and the list is
    // empty.
    const struct {
        const char* name;
        bool project;
        bool move;
        std::vector<std::string> changes;
        std::string line;
    } cases[] = {
        {"project_folder_deleted", true, false, {"IssueChanged PQ-1"}, "File watcher stopped: "},
        {"project_folder_moved", true, true, {}, "File watcher stopped: "},
        {"agent_folder_deleted",
         false,
         false,
         {"default", "default/issues", "default/issues/PQ-1.yaml"},
         "Agent tasks watcher stopped: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder temp;
        const fs::path root = temp.path() / "watched";
        test::write_file(root / "default/issues/PQ-1.yaml");
        CapturedStderr captured;
        std::pair<std::vector<std::string>, bool> outcome;
        // The watcher lives only inside, so its threads are done before the line is read.
        const auto watch_and_act = [&](auto watcher) -> std::pair<std::vector<std::string>, bool> {
            // A failed start is returned as a change text with false, so both expectations below
            // fail and show the reason.
            if (!watcher) return {{"start failed: " + watcher.error().display()}, false};
            if (c.move) {
                // The new place is inside the same temporary folder, so it is cleaned up with the
                // rest.
                fs::rename(root, temp.path() / "elsewhere");
            } else {
                fs::remove_all(root);
            }
            // Three seconds leave ample room for held-back changes to come out before the stream
            // closes.
            return until_closed(*watcher, root, 3s);
        };
        // The two start functions return different types, which is why the lambda takes `auto`.
        outcome = c.project ? watch_and_act(ProjectFileWatcher::start(root))
                            : watch_and_act(AgentTasksWatcher::start(root));
        EXPECT_TRUE(outcome.second) << "still open";
        EXPECT_EQ(outcome.first, c.changes);
        EXPECT_EQ(captured.text(),
                  c.line + "file watch error: " + root.string() + " was deleted or moved away\n");
    }
}

TEST(Watcher, SubscriptionKeysNameTheWatchedFolder) {
    // The differing prefixes keep the two keys apart even when both watchers look at the same
    // folder.
    EXPECT_EQ(project_file_watcher_key("/home/ana/shop/.varnolith"),
              "file-watcher-/home/ana/shop/.varnolith");
    EXPECT_EQ(agent_tasks_watcher_key("/home/ana/.claude/tasks"),
              "agent-tasks-watcher-/home/ana/.claude/tasks");
}

}  // namespace
}  // namespace varnolith
