// The project watcher reports every write of an inherited list, and that report pushes the lists
// again: this runs the two together for a while and checks that they settle.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "app/runtime/subscription_set.hpp"
#include "app/state/app.hpp"
#include "app/subscriptions/file_watchers.hpp"
#include "app/update/inherited_lists.hpp"
#include "delivered.hpp"
#include "file_stamp.hpp"
#include "process_threads.hpp"
#include "storage/layout.hpp"
#include "temp_dir.hpp"

namespace varnolith {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool is_list_change(const FileChange& change) {
    return std::holds_alternative<file_change::AssigneesChanged>(change.kind) ||
           std::holds_alternative<file_change::LabelsChanged>(change.kind);
}

TEST(InheritedListsUnderTheWatcher, OurOwnWritesDoNotComeBackAsFurtherWrites) {
    test::TempDir dir;
    const fs::path project = dir / "shop";
    const fs::path data = data_folder(project);
    fs::create_directories(data);

    App app = initial_app();
    app.project = ProjectFile{};  // inherits all three lists
    app.project_path = project;
    app.global_assignees = {Assignee{}};
    app.global_assignees[0].id = app.global_assignees[0].alias = "ana";
    app.global_labels = {Label{}};
    app.global_labels[0].id = "ui";

    const int before = test::threads_before();
    runtime::SystemClock clock;
    test::Delivered<FileChange> changes;
    runtime::SubscriptionSet<FileChange> set(clock, changes.deliver());
    set.sync({project_file_watcher(data, [](FileChange c) { return c; })});
    ASSERT_TRUE(test::wait_for_threads(before + 3, 2s));  // stream, debounce and notifier

    save_statuses_and_refresh(app);  // the project had none of the files yet
    const char* names[] = {"assignees.yaml", "labels.yaml", "statuses.yaml"};
    std::map<std::string, test::FileStamp> written;
    for (const char* name : names) written[name] = test::file_stamp(data / name);

    int list_changes = 0;
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < until) {
        auto change = changes.next(until - std::chrono::steady_clock::now());
        if (!change || !is_list_change(*change)) continue;
        ++list_changes;
        save_statuses_and_refresh(app);  // as the handling of an outside change does
    }
    set.sync({});

    EXPECT_EQ(list_changes, 2);  // the first write of each list file, and nothing after
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(written[name], test::FileStamp{});
        EXPECT_EQ(test::file_stamp(data / name), written[name]);
    }
}

}  // namespace
}  // namespace varnolith
