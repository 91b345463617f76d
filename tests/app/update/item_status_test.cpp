/*
 * Checks what a status change or the drop of a dragged item does to the lists in memory, the files
 * on disk, the toasts and the open editor. Items are placed through the fixture, messages go
 * through the driver, and files are read back so that memory and disk are checked apart. The drag
 * tests take the update's task without running it, to count its saves or to let a newer write go
 * first. A drag must be started before a drop can act, and the task must run before the change
 * shows on disk.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/message/channels.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/subscriptions/drag_release.hpp"
#include "file_stamp.hpp"
#include "items_fixture.hpp"
#include "storage/project_loader.hpp"

namespace varnolith::test {
namespace {

// 500 seconds later than the stamps the fixture gives new items, so a time set by the tested
// action can be told from the one set at creation.
constexpr std::int64_t status_time = 1'700'000'500;

struct StatusTest : ItemsProject {
    void archive_on_complete() { d.app.project->settings.auto_archive_on_complete = true; }
    std::filesystem::path archived(std::string_view folder, const std::string& id) const {
        return data / "default" / folder / "archive" / (id + ".yaml");
    }
};

TEST_F(StatusTest, AStatusChangeStampsCompletionByTheGlobalListOnly) {
    add<Issue>("PRO-1");
    StatusConfig own;
    own.statuses = {Status{.id = "shipped",
                           .name = "Shipped",
                           .is_completed = true,
                           .show_on_board = true,
                           .order = 0}};
    d.app.project->settings.statuses = own;
    d.app.project->settings.inherit_statuses = false;
    const struct {
        const char* status;
        bool completed;
    } steps[] = {{"done", true}, {"todo", false}, {"shipped", false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.status);
        // Ten seconds more for each step, so a stamp left over from the step before cannot pass as
        // a new one.
        d.at(d.clock.now().seconds + 10);
        d.run(msg::ChangeItemStatus{"PRO-1", s.status});
        const Issue saved = read_issue("PRO-1");
        EXPECT_EQ(saved.workflow.status, s.status);
        EXPECT_EQ(saved.timestamps.updated_at, d.clock.now());
        EXPECT_EQ(saved.timestamps.completed_at,
                  s.completed ? std::optional(d.clock.now()) : std::nullopt);
        EXPECT_EQ(d.app.toasts.back().text, "Status updated");
    }
}

TEST_F(StatusTest, CompletingArchivesAtOnceAndClosesTheEditorShowingIt) {
    const struct {
        const char* name;
        std::function<Message()> change;
        std::string notice;
    } cases[] = {
        {"from_the_editor",
         [] {
             return Message{msg::ChangeItemStatus{"PRO-1", "done"}};
         },
         "Issue archived"},
        {"inline",
         [] {
             return Message{msg::SetItemStatus{"PRO-1", "done"}};
         },
         "Issue archived"},
    };
    archive_on_complete();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The archive folder lies inside this one, so this also removes the copy archived by the
        // previous case.
        std::filesystem::remove_all(data / "default" / "issues");
        d.app.issues.clear();
        add<Issue>("PRO-1");
        d.run(msg::OpenItem{"PRO-1"});
        d.run(c.change());
        EXPECT_TRUE(d.app.issues.empty());
        EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
        auto stored = load_issue_file(archived("issues", "PRO-1"));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->issue.workflow.status, "done");
        EXPECT_EQ(stored->issue.timestamps.completed_at, d.clock.now());
        EXPECT_EQ(d.app.editing_item_id, std::nullopt);
        EXPECT_EQ(d.app.toasts.back().text, c.notice);
        EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Info);
    }
}

TEST_F(StatusTest, AFailedArchiveKeepsTheItemAtItsPlaceWithTheNewStatus) {
    archive_on_complete();
    add<Bug>("BUG-1");
    add<Bug>("BUG-2");
    write_file(archived("bugs", "x"), "");
    std::filesystem::remove_all(data / "default" / "bugs" / "archive");
    // A regular file with the folder's name makes the move into the archive fail, whatever rights
    // the test runs with.
    write_file(data / "default" / "bugs" / "archive", "a file where the folder belongs\n");
    d.run(msg::SetItemStatus{"BUG-1", "done"});
    // With two bugs listed, an item taken out and appended again would show as BUG-2, BUG-1.
    EXPECT_EQ(ids_of<Bug>(), (std::vector<std::string>{"BUG-1", "BUG-2"}));
    EXPECT_EQ(d.app.bugs[0].workflow.status, "done");
    EXPECT_FALSE(d.app.bugs[0].archive.archived);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to archive bug: "))
        << d.app.toasts[0].text;
}

// The editor's marks follow the write, so its watcher report is known as the app's own.
TEST_F(StatusTest, TheInlineChangeSavesQuietlyAndMovesTheEditorMarks) {
    add<Issue>("PRO-1");
    const auto file = issue_file("PRO-1");
    // Backdating the file before it is opened gives the editor an old time to remember. Otherwise
    // the save could fall within the same file time step, and the marks would match without having
    // moved.
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    d.run(msg::OpenItem{"PRO-1"});
    d.at(status_time);
    d.run(msg::SetItemStatus{"PRO-1", "in-progress"});
    EXPECT_EQ(read_issue("PRO-1").workflow.status, "in-progress");
    EXPECT_EQ(d.app.editor_loaded_at, (Timestamp{status_time, 0}));
    EXPECT_EQ(d.app.editor_file_modified, std::filesystem::last_write_time(file));
    EXPECT_TRUE(d.app.toasts.empty());
}

struct DragTest : StatusTest {
    // Drops and returns the drop's task without running it.
    Task drop(DropTarget target, const std::string& id) {
        d.run(msg::DragStart{id, "board", 0});
        // Set directly instead of by a hover message; this relies on DragStart having just filled
        // d.app.drag.
        d.app.drag->target = std::move(target);
        // Calling app_update directly changes the lists now and leaves the file writes in the
        // returned task, so the caller decides what happens before they run.
        return app_update(d.app, msg::DragDrop{}, d.clock);
    }
    // No task counts 0, a batch its size and a lone task 1, which equals the saves as long as each
    // task in a batch is one save. Count before the task is moved into run_task.
    std::size_t saves_in(const Task& task) {
        if (task.is_none()) return 0;
        const auto* batch = task.as<Task::Batch>();
        return batch ? batch->tasks.size() : 1;
    }
};

TEST_F(DragTest, HoversNeedADragAndADropWithoutTargetOnlyEndsIt) {
    d.run(msg::DragOverColumn{"todo"});
    EXPECT_EQ(d.app.drag, std::nullopt);
    d.run(msg::DragStart{"PRO-1", "board", 2});
    d.run(msg::DragOverItem{"todo", 3});
    EXPECT_EQ(d.app.drag->target, (DropTarget{drop_target::Item{"todo", 3}}));
    // Leaving clears the target but keeps the drag, so a later hover can set a new one. The drop
    // below has no target and only ends the drag.
    d.run(msg::DragLeave{});
    ASSERT_TRUE(d.app.drag.has_value());
    EXPECT_EQ(d.app.drag->target, std::nullopt);
    d.run(msg::DragDrop{});
    EXPECT_EQ(d.app.drag, std::nullopt);
    d.run(msg::DragStart{"PRO-1", "board", 2});
    d.run(msg::DragCancel{});
    EXPECT_EQ(d.app.drag, std::nullopt);
}

// What one release sends: the widget's message under the pointer, then the release filter's.
TEST_F(DragTest, AListDragEndsAtTheFirstReleaseWhereverItHappens) {
    add<Issue>("PRO-1");
    // The order matters: a cancel sent ahead of the widget's message would end the drag and leave
    // the drop nothing to move. A failed ASSERT leaves only this lambda, not the whole test.
    const auto release = [&](std::optional<Message> widget_message) {
        if (widget_message) d.run(*std::move(widget_message));
        const auto cancel =
            drag_release_filter(ui::event::LeftButtonReleased{}, ui::EventStatus::Captured);
        ASSERT_TRUE(cancel.has_value());
        d.run(*cancel);
    };
    // Let go over a card, which is no drop area: the drag ends, and a later click on a section
    // moves nothing.
    d.run(msg::DragStart{"PRO-1", "", 0});
    release(std::nullopt);
    EXPECT_EQ(d.app.drag, std::nullopt);
    // With no drag running the hover sets no target, so the drop finds nothing and the issue keeps
    // the "backlog" that add() gave it.
    d.run(msg::DragOverListGroup{"done", GroupDropField::Status});
    d.run(msg::DragDrop{});
    EXPECT_EQ(read_issue("PRO-1").workflow.status, "backlog");

    // Let go over a section: the drop lands before the cancel.
    d.run(msg::DragStart{"PRO-1", "", 0});
    d.run(msg::DragOverListGroup{"done", GroupDropField::Status});
    release(Message{msg::DragDrop{}});
    EXPECT_EQ(d.app.drag, std::nullopt);
    EXPECT_EQ(read_issue("PRO-1").workflow.status, "done");
}

TEST_F(DragTest, BoardDropsSaveEveryMovedCardAndReadBackInOrder) {
    for (int i = 1; i <= 3; ++i) {
        Issue& issue = add<Issue>("PRO-" + std::to_string(i));
        issue.workflow.status = "todo";
        // Positions start at 0, 1 and 2. Dropping BUG-1 at 1 leaves PRO-1 at 0 and moves PRO-2
        // from 1 to 2 and PRO-3 from 2 to 3.
        issue.scheduling.position = static_cast<std::uint32_t>(i - 1);
        write(issue);
    }
    add<Bug>("BUG-1");  // in the backlog
    d.at(status_time);
    Task task = drop(drop_target::Item{"todo", 1}, "BUG-1");
    EXPECT_EQ(saves_in(task), 3u);  // the dropped card and the two it pushed down
    d.run_task(std::move(task));

    auto loaded = load_project_data(project);
    ASSERT_TRUE(loaded.has_value()) << loaded.error();
    // Keyed by position across both kinds: two cards with the same position would overwrite each
    // other and leave fewer than four entries, so duplicates fail the comparison too.
    std::map<std::uint32_t, std::string> column;
    auto collect = [&](const auto& items) {
        for (const auto& item : items)
            if (item.workflow.status == "todo") column[item.scheduling.position] = item.id;
    };
    collect(loaded->issues);
    collect(loaded->bugs);
    EXPECT_EQ(column, (std::map<std::uint32_t, std::string>{
                          {0, "PRO-1"}, {1, "BUG-1"}, {2, "PRO-2"}, {3, "PRO-3"}}));
    // A card that is only pushed down has its new position saved without a new updated_at.
    EXPECT_EQ(read_issue("PRO-2").timestamps.updated_at.seconds, 1'700'000'000);  // untouched
    EXPECT_EQ(read_bug("BUG-1").timestamps.updated_at, d.clock.now());

    d.run_task(drop(drop_target::Column{"review"}, "PRO-3"));
    d.run_task(drop(drop_target::Column{"review"}, "PRO-1"));
    EXPECT_EQ(read_issue("PRO-3").scheduling.position, 0u);
    EXPECT_EQ(read_issue("PRO-1").scheduling.position, 1u);  // the count already in the column
}

// A -> B -> C in flow F1, A at the head.
struct FlowDropTest : DragTest {
    void SetUp() override {
        DragTest::SetUp();
        Flow flow;
        flow.id = "F1";
        d.app.flows.push_back(flow);
        // The head of a flow names itself as its parent.
        link("A", "A");
        link("B", "A");
        link("C", "B");
        add<Issue>("D");  // in no flow
        d.at(status_time);
    }
    void link(const std::string& id, const std::string& parent) {
        Issue& issue = add<Issue>(id);
        issue.scheduling.flow = FlowPosition{"F1", parent};
        write(issue);
    }
    // Reads each issue from its file, checks it against the copy in memory and notes it as
    // "flow:parent", with "-" for a missing part. B behind A gives "F1:A", and D gives "-:-".
    std::map<std::string, std::string> parents() {
        std::map<std::string, std::string> out;
        for (const Issue& issue : d.app.issues) {
            const FlowPosition flow = read_issue(issue.id).scheduling.flow;
            EXPECT_EQ(flow, issue.scheduling.flow) << issue.id;
            out[issue.id] = flow.id.value_or("-") + ":" + flow.parent.value_or("-");
        }
        return out;
    }
};

// A target names the item to go behind or the flow to head, or sets the flag to leave the flow.
// When A goes behind B, B becomes its own parent, A follows B, and C, which followed B, now
// follows A: three saves. When A goes behind C, the link of C stays, so two are enough. A drop
// that changes no link saves nothing.
TEST_F(FlowDropTest, RelinksTheChainAndSavesEachItemOnce) {
    using Parents = std::map<std::string, std::string>;
    const Parents unchanged{{"A", "F1:A"}, {"B", "F1:A"}, {"C", "F1:B"}, {"D", "-:-"}};
    const struct {
        const char* name;
        std::string dragged;
        FlowDropTarget target;
        std::size_t saves;
        Parents expected;
    } cases[] = {
        {"head_behind_its_successor",
         "A",
         {"B", {}, false},
         3,
         {{"A", "F1:B"}, {"B", "F1:B"}, {"C", "F1:A"}, {"D", "-:-"}}},
        {"head_to_the_tail",
         "A",
         {"C", {}, false},
         2,
         {{"A", "F1:C"}, {"B", "F1:B"}, {"C", "F1:B"}, {"D", "-:-"}}},
        {"tail_to_the_head",
         "C",
         {{}, "F1", false},
         2,
         {{"A", "F1:C"}, {"B", "F1:A"}, {"C", "F1:C"}, {"D", "-:-"}}},
        {"out_of_the_flow",
         "B",
         {{}, {}, true},
         2,
         {{"A", "F1:A"}, {"B", "-:-"}, {"C", "F1:A"}, {"D", "-:-"}}},
        {"new_item_in_the_middle",
         "D",
         {"A", {}, false},
         2,
         {{"A", "F1:A"}, {"B", "F1:D"}, {"C", "F1:B"}, {"D", "F1:A"}}},
        {"after_itself", "B", {"B", {}, false}, 0, unchanged},
        {"after_its_predecessor", "B", {"A", {}, false}, 0, unchanged},
        {"onto_the_flow_it_heads", "A", {{}, "F1", false}, 0, unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The links are put back in memory and on disk, so each case starts from the same chain
        // and not from the result of the one before.
        for (Issue& issue : d.app.issues) issue = read_issue(issue.id);
        for (const auto& [id, parent] : std::map<std::string, std::optional<std::string>>{
                 {"A", "A"}, {"B", "A"}, {"C", "B"}}) {
            // The result is used unchecked, which holds because SetUp adds A, B and C. The
            // init-capture is there because a lambda cannot capture a structured binding by name
            // before C++20.
            Issue& issue = *std::find_if(d.app.issues.begin(), d.app.issues.end(),
                                         [&id = id](const Issue& i) { return i.id == id; });
            issue.scheduling.flow = FlowPosition{"F1", parent};
            write(issue);
        }
        // SetUp adds D last, so back() is D.
        Issue& d_item = d.app.issues.back();
        d_item.scheduling.flow = FlowPosition{};
        write(d_item);

        Task task = drop(drop_target::Flow{c.target}, c.dragged);
        EXPECT_EQ(saves_in(task), c.saves);
        d.run_task(std::move(task));
        EXPECT_EQ(parents(), c.expected);
    }
}

// The three kinds share one id and the drop carries only that id, so a single drop can change
// items in more than one list.
TEST_F(DragTest, ListGroupDropsSetTheFieldWhereItsKindHasIt) {
    Issue& issue = add<Issue>("X-1");
    // Starting from High shows that "urgent", which is read as no priority, clears the field
    // instead of leaving it alone.
    issue.workflow.priority = Priority::High;
    write(issue);
    add<Bug>("X-1");
    add<Epic>("X-1");
    d.at(status_time);
    d.run_task(drop(drop_target::ListGroup{"urgent", GroupDropField::Priority}, "X-1"));
    EXPECT_EQ(read_issue("X-1").workflow.priority, std::nullopt);
    d.run_task(drop(drop_target::ListGroup{"low", GroupDropField::Priority}, "X-1"));
    EXPECT_EQ(read_epic("X-1").workflow.priority, Priority::Low);
    d.run_task(drop(drop_target::ListGroup{"EPIC-7", GroupDropField::Epic}, "X-1"));
    EXPECT_EQ(read_issue("X-1").relationships.epic_id, "EPIC-7");
    const Bug bug = read_bug("X-1");
    EXPECT_EQ(bug.timestamps.updated_at, d.clock.now());  // stamped and saved, nothing else
    EXPECT_EQ(bug.workflow.priority, Priority::Low);
    d.run_task(drop(drop_target::ListGroup{"", GroupDropField::Sprint}, "X-1"));
    d.run_task(drop(drop_target::ListGroup{"review", GroupDropField::Status}, "X-1"));
    EXPECT_EQ(read_epic("X-1").workflow.status, "review");
}

// A drop's save that runs after a newer write of its item must not put the older copy back.
TEST_F(DragTest, AQueuedSaveWritesNothingAfterANewerWriteOfItsItem) {
    const struct {
        const char* name;
        Message newer;
        bool file_left;
    } cases[] = {
        {"edited", msg::ChangeItemPriority{"PRO-1", Priority::Critical}, true},
        {"deleted", msg::DeleteItemConfirmed{"PRO-1"}, false},
        {"status_changed", msg::SetItemStatus{"PRO-1", "review"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // add() overwrites the file but only appends to the list, so without this PRO-1 would be
        // listed twice.
        d.app.issues.clear();
        add<Issue>("PRO-1");
        Task captured = drop(drop_target::Column{"todo"}, "PRO-1");
        d.run(c.newer);
        // Taken after the newer message, so it describes the file that message left, or its
        // absence after the delete.
        const FileStamp before = file_stamp(issue_file("PRO-1"));
        const std::size_t toasts = d.app.toasts.size();
        d.run_task(std::move(captured));
        EXPECT_EQ(file_stamp(issue_file("PRO-1")), before);
        EXPECT_EQ(std::filesystem::exists(issue_file("PRO-1")), c.file_left);
        EXPECT_EQ(d.app.toasts.size(), toasts);
    }
}

// The pending save comes from a message here, not a drag, and must not bring the deleted file
// back. The delete's toast being the only one shows that the skipped save reports nothing.
TEST_F(DragTest, AQueuedFlowPlacementWritesNothingAfterTheItemWasDeleted) {
    add<Issue>("PRO-1");
    Task captured = app_update(d.app, msg::AssignItemToFlow{"PRO-1", std::string("F1")}, d.clock);
    d.run(msg::DeleteItemConfirmed{"PRO-1"});
    d.run_task(std::move(captured));
    EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-1")));
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Item deleted successfully"});
}

TEST_F(DragTest, WithoutAProjectPathADropChangesMemoryOnly) {
    add<Issue>("PRO-1");
    d.app.project_path.reset();
    Task task = drop(drop_target::Column{"todo"}, "PRO-1");
    EXPECT_TRUE(task.is_none());
    EXPECT_EQ(d.app.issues[0].workflow.status, "todo");
    EXPECT_EQ(read_issue("PRO-1").workflow.status, "backlog");
}

}  // namespace
}  // namespace varnolith::test
