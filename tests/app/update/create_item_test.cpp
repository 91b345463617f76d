/*
 * Takes the create-item dialog from opening to the written file and compares three places that
 * must agree: the app state, project.yaml and the item's own YAML file. Titles and picked fields
 * arrive as messages, while type_into puts editor text in directly. CreateItem then takes the next
 * free number, saves project.yaml and writes the item. A failed save of project.yaml stops the run
 * before the item file exists, so it leaves a gap in the numbers rather than an id without a saved
 * counter.
 */
#include <gtest/gtest.h>

#include "app/message/create_item.hpp"
#include "app/state/item_ids.hpp"
#include "app/state/widget_ids.hpp"
#include "file_stamp.hpp"
#include "items_fixture.hpp"
#include "read_helpers.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

struct CreateItemTest : ItemsProject {
    // Opening has to come first, because a closed dialog starts with a fresh form and would drop a
    // title typed earlier. While the dialog is already open the draft stays and the kind passed
    // here has no effect.
    void type_item(ItemType kind, std::string title) {
        d.run(msg::ShowCreateItemModal{kind});
        d.run(msg::NewItemTitleChanged{std::move(title)});
    }
    // The edit spans from 0 to the end of the present text, so it replaces what was there instead
    // of appending. It changes the editor without a message, so no update code runs for it.
    void type_into(ui::EditorContent& editor, std::string text) {
        editor.apply(ui::editor::Edit{0, editor.text().size(), std::move(text)});
    }
    // The prefix goes into the app state and onto disk together, since creating an item looks at
    // both copies of the project. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void set_prefix(std::string prefix) {
        d.app.project->project.prefix = prefix;
        ASSERT_TRUE(save_project_config(data, *d.app.project));
    }
};

struct NewIdCase {
    const char* name;
    ItemType kind;
    std::string prefix;
    // The last issue number handed out, so 0 leads to 001 and 999 to 1000. It is set for issues
    // alone; bugs and epics keep counters of their own.
    std::uint32_t counter;
    std::string id;
    std::string folder;
    std::string notice;
};

// Numbers are padded to three digits and simply grow wider after that: 999 gives PQ-1000. The
// project prefix goes into issue ids, while bugs and epics have the set words BUG and EPIC.
const NewIdCase new_id_cases[] = {
    {"first_issue", ItemType::Issue, "PQ", 0, "PQ-001", "issues", "Issue created"},
    {"issue_past_three_digits", ItemType::Issue, "PQ", 999, "PQ-1000", "issues", "Issue created"},
    {"bug_ignores_the_prefix", ItemType::Bug, "PQ", 0, "BUG-001", "bugs", "Bug created"},
    {"epic_ignores_the_prefix", ItemType::Epic, "MY-APP", 0, "EPIC-001", "epics", "Epic created"},
};

class NewItemId : public CreateItemTest, public testing::WithParamInterface<NewIdCase> {};

TEST_P(NewItemId, TakesTheNextNumberWritesProjectYamlAndTheFileAndClosesTheDialog) {
    const NewIdCase& c = GetParam();
    set_prefix(c.prefix);
    // Raised in memory after set_prefix has saved, so project.yaml still holds the lower number.
    // In the 999 case the id PQ-1000 can therefore come only from the counter in memory.
    d.app.project->counters.issue = c.counter;
    // The progress record is optional and must exist before the item is created, or there would be
    // nowhere to note created_task.
    d.app.getting_started = GettingStartedState{};
    type_item(c.kind, " Fix login ");
    d.run(msg::CreateItem{});

    const auto item = find_work_item(d.app, c.id);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(work_item_title(*item), " Fix login ");  // stored untrimmed
    EXPECT_TRUE(std::filesystem::exists(file(c.folder, c.id)));
    const ProjectFile saved = saved_project();
    // An issue continues from the case's counter, 999 + 1 = 1000 for example. Bugs and epics start
    // from an untouched 0, so their first number is 1.
    const std::uint32_t expected_counter = c.kind == ItemType::Issue ? c.counter + 1 : 1;
    // The whole set of counters is compared, so a number taken for one kind must not disturb the
    // other two, in memory or on disk.
    EXPECT_EQ(saved.counters, d.app.project->counters);
    EXPECT_EQ(c.kind == ItemType::Issue ? saved.counters.issue
              : c.kind == ItemType::Bug ? saved.counters.bug
                                        : saved.counters.epic,
              expected_counter);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{c.notice});
    EXPECT_FALSE(d.app.create_item_open);
    EXPECT_EQ(d.app.item_form, CreateItemForm{});
    // Progress is kept twice, in the live record and in the onboarding data, and creating an item
    // must set both.
    EXPECT_TRUE(d.app.getting_started->created_task);
    EXPECT_TRUE(d.app.onboarding.getting_started.created_task);
}

INSTANTIATE_TEST_SUITE_P(CreateItem, NewItemId, testing::ValuesIn(new_id_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(CreateItemTest, ABlankTitleDoesNothingAndNoProjectIsRefusedWithANotice) {
    // A title of spaces counts as blank: the dialog stays open, no notice appears and no number is
    // used up.
    type_item(ItemType::Issue, "   ");
    d.run(msg::CreateItem{});
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_TRUE(d.app.toasts.empty());
    EXPECT_EQ(saved_project().counters.issue, 0u);

    d.app.project.reset();
    // The dialog is still open from the first half. A real title is needed now, or the blank title
    // alone would explain why nothing was created.
    d.run(msg::NewItemTitleChanged{"Real title"});
    d.run(msg::CreateItem{});
    EXPECT_EQ(toast_texts(),
              std::vector<std::string>{"No project selected. Please select a project first."});
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_TRUE(d.app.issues.empty());
}

TEST_F(CreateItemTest, ABugKeepsItsDescriptionAndNumberedStepsAndIgnoresThePresetStatus) {
    d.run(msg::ShowCreateItemModalWithStatus{"in-progress"});
    d.run(msg::NewItemTitleChanged{"Crash"});
    // Switches the open form to a bug without a message. The title typed before must survive this,
    // because a blank one would create nothing and read_bug would find no file.
    reset_create_item_form(d.app.item_form, ItemType::Bug);
    type_into(d.app.new_item_description_editor, "Hello");
    // Covers the forms a step line can take. Blank lines and lines of spaces or a carriage return
    // are dropped, and a leading number goes with its dot, bracket or space. "3.Save" becomes
    // "Save", and "404 page shown" loses its number as well.
    type_into(d.app.new_bug_steps_editor, "1. Open\n\n2) Click\n   \r\n3.Save\n404 page shown");
    d.run(msg::NewBugExpectedChanged{" works "});
    d.run(msg::CreateItem{});

    const Bug bug = read_bug("BUG-001");
    // The stored description ends with a line break that was not typed, while the expected
    // behaviour below keeps its outer spaces as they were.
    EXPECT_EQ(bug.description, "Hello\n");
    EXPECT_EQ(bug.bug_details.steps_to_reproduce,
              (std::vector<std::string>{"Open", "Click", "Save", "page shown"}));
    EXPECT_EQ(bug.bug_details.expected_behaviour, " works ");
    EXPECT_EQ(bug.bug_details.actual_behaviour, std::nullopt);
    EXPECT_EQ(bug.workflow.status, "backlog");
    EXPECT_EQ(bug.relationships.channel_id, "default");  // the project's default channel
}

TEST_F(CreateItemTest, AnIssueTakesThePresetStatusAndEveryChosenField) {
    d.run(msg::ShowCreateItemModalWithStatus{"in-progress"});
    d.run(msg::NewItemTitleChanged{"Login"});
    type_into(d.app.new_item_description_editor, "\n  \n");  // blank: no description
    d.run(msg::NewItemPriorityChanged{Priority::High});
    d.run(msg::NewItemEffortSelected{EstimatedEffort::Large});
    // The flag states the wanted result, so switching "ui" on twice adds it once and switching
    // "api" off removes it. With "bug" last, the list ends as ui, bug, in the order of choosing.
    d.run(msg::NewItemLabelToggled{"ui", true});
    d.run(msg::NewItemLabelToggled{"api", true});
    d.run(msg::NewItemLabelToggled{"ui", true});
    d.run(msg::NewItemLabelToggled{"api", false});
    d.run(msg::NewItemLabelToggled{"bug", true});
    d.run(msg::NewItemAssigneeSelected{std::string("claude")});
    d.run(msg::NewItemReporterSelected{std::string("me")});
    d.run(msg::NewItemSprintSelected{std::string("s1")});
    d.run(msg::NewItemEpicSelected{std::string("EPIC-001")});
    d.run(msg::CreateItem{});

    const Issue issue = read_issue("PRO-001");
    EXPECT_EQ(issue.workflow.status, "in-progress");
    EXPECT_EQ(issue.description, std::nullopt);
    EXPECT_EQ(issue.workflow.priority, Priority::High);
    EXPECT_EQ(issue.scheduling.estimated_effort, EstimatedEffort::Large);
    EXPECT_EQ(issue.labels, (std::vector<std::string>{"ui", "bug"}));
    EXPECT_EQ(issue.people.assignee_id, "claude");
    EXPECT_EQ(issue.people.reporter_id, "me");
    EXPECT_EQ(issue.relationships.sprint_id, "s1");
    EXPECT_EQ(issue.relationships.epic_id, "EPIC-001");
    EXPECT_EQ(issue.timestamps.created_at, d.clock.now());
    // Equality of the whole struct shows that the file read back holds what the app keeps in
    // memory, including fields not checked one by one above.
    EXPECT_EQ(issue, d.app.issues.at(0));
}

TEST_F(CreateItemTest, AFailedProjectWriteSkipsItsNumberAndWritesNoItem) {
    type_item(ItemType::Issue, "First try");
    block_project_file();
    d.run(msg::CreateItem{});
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Failed to save project: "))
        << d.app.toasts[0].text;
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_EQ(d.app.item_form.title, "First try");
    // The number stays taken in memory although the save failed. The next attempt starts from 1
    // and so gives PRO-002, never PRO-001 again.
    EXPECT_EQ(d.app.project->counters.issue, 1u);
    EXPECT_TRUE(d.app.issues.empty());
    EXPECT_FALSE(std::filesystem::exists(issue_file("PRO-001")));

    // Frees the path whatever stands there, a file or a folder tree. With no project.yaml left to
    // read, the second attempt counts on from memory alone.
    std::filesystem::remove_all(data / "project.yaml");
    d.run(msg::CreateItem{});
    EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{"PRO-002"});
    EXPECT_EQ(saved_project().counters.issue, 2u);
}

// Numbers already handed out elsewhere are passed over, and their files stay as they were.
TEST_F(CreateItemTest, NumbersHeldOutsideTheListsAreSkippedAndNoFileIsReplaced) {
    // The first two cases have a counter of 0 but number 1 is held by a file, so 2 is next. In the
    // last two the counter on disk is ahead of memory: 4 leads to 5, and 7 leads to 8 even with no
    // file present.
    const struct {
        const char* name;
        std::filesystem::path held;  // a file already there, relative to the data folder
        std::uint32_t disk_counter;  // an agent's bump of project.yaml
        std::string expected;
    } cases[] = {
        {"another_channel", "web/issues/PRO-001.yaml", 0, "PRO-002"},
        {"archived_copy", "default/issues/archive/PRO-001.yaml", 0, "PRO-002"},
        {"agent_bump", "default/issues/PRO-004.yaml", 4, "PRO-005"},
        {"agent_bump_without_file", "", 7, "PRO-008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so files and list entries of the previous case must go
        // first, or they would hold numbers of their own.
        std::filesystem::remove_all(data / "web");
        std::filesystem::remove_all(data / "default" / "issues");
        d.app.issues.clear();
        d.app.project->counters.issue = 0;
        // Only this copy gets the agent's counter. The app's own project keeps 0, as it would when
        // project.yaml changed behind its back.
        ProjectFile on_disk = *d.app.project;
        on_disk.counters.issue = c.disk_counter;
        ASSERT_TRUE(save_project_config(data, on_disk));
        if (!c.held.empty()) write_file(data / c.held, "agent's file\n");
        const FileStamp before = file_stamp(data / c.held);

        type_item(ItemType::Issue, "Mine");
        d.run(msg::CreateItem{});
        EXPECT_EQ(ids_of<Issue>(), std::vector<std::string>{c.expected});
        EXPECT_TRUE(std::filesystem::exists(issue_file(c.expected)));
        if (!c.held.empty()) {
            // The stamp is compared as well as the text, so rewriting the file with the same words
            // would also be noticed.
            EXPECT_EQ(file_stamp(data / c.held), before);
            EXPECT_EQ(file_text(data / c.held), "agent's file\n");
        }
        EXPECT_EQ(saved_project().counters.issue, item_id_number(c.expected).number);
    }
}

TEST_F(CreateItemTest, OpeningPresetsTheChannelAndKeepsOrReplacesTheEditors) {
    d.app.selected_channel_id = "web";
    // Typed before the dialog opens, because the two ways of opening differ: the one with a preset
    // status keeps the editor's text, and the one with a kind empties it further down.
    type_into(d.app.new_item_description_editor, "kept");
    d.run(msg::ShowCreateItemModalWithStatus{"todo"});
    EXPECT_TRUE(d.app.create_item_open);
    EXPECT_EQ(d.app.item_form.channel, "web");
    EXPECT_EQ(d.app.item_form.status, "todo");
    EXPECT_EQ(d.app.new_item_description_editor.text(), "kept");

    d.run(msg::NewItemTitleChanged{"Half"});
    d.run(msg::CloseCreateItemModal{});
    EXPECT_FALSE(d.app.create_item_open);
    // Closing hides the dialog but leaves the form as it is. The reset happens at the next
    // opening, which is why the title is empty there.
    EXPECT_EQ(d.app.item_form.title, "Half");

    // With no channel selected the form falls back to "default" instead of staying without one.
    d.app.selected_channel_id.reset();
    d.app.new_menu_open = true;
    d.run(msg::ShowCreateItemModal{ItemType::Epic});
    EXPECT_FALSE(d.app.new_menu_open);
    EXPECT_EQ(d.app.item_form.kind, ItemType::Epic);
    EXPECT_EQ(d.app.item_form.title, "");
    EXPECT_EQ(d.app.item_form.channel, "default");
    EXPECT_EQ(d.app.new_item_description_editor.text(), "");
}

TEST_F(CreateItemTest, ALineBreakInATallEditorScrollsIt) {
    // Scrolling needs both a typed line break and a text that reaches five lines. "a\nb\n" plus a
    // break makes four lines and stays put, "a\nb\nc\n" plus a break makes five and scrolls. The
    // last text has five lines already, but "x" adds no break.
    const struct {
        const char* name;
        std::string before;
        std::string typed;
        bool scrolls;
    } cases[] = {
        {"fourth_line", "a\nb\n", "\n", false},
        {"fifth_line", "a\nb\nc\n", "\n", true},
        {"text_without_break", "a\nb\nc\nd\n", "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.new_item_description_editor = ui::EditorContent(c.before);
        const std::size_t end = c.before.size();
        // Called directly instead of through the driver, so that the returned task can be
        // inspected rather than run.
        Task task = app_update(
            d.app, msg::NewItemDescriptionEdited{ui::editor::Edit{end, end, c.typed}}, d.clock);
        EXPECT_EQ(d.app.new_item_description_editor.text(), c.before + c.typed);
        const auto* op = task.as<runtime::WidgetOp>();
        ASSERT_EQ(op != nullptr, c.scrolls);
        if (op) {
            EXPECT_EQ(op->kind, runtime::WidgetOp::Kind::ScrollBy);
            EXPECT_EQ(op->id, ids::new_item_description);
            EXPECT_FLOAT_EQ(op->dy, 5 * ids::editor_line_height);
        }
    }
}

// Asking for the dialog again while it is open (Ctrl+N, a "Create ..." entry) keeps what was typed.
TEST_F(CreateItemTest, AskingAgainWhileOpenKeepsTheDraft) {
    const struct {
        const char* name;
        Message again;
    } cases[] = {
        {"ctrl_n", msg::ShowCreateItemModalDefault{}},
        {"create_bug", msg::ShowCreateItemModal{ItemType::Bug}},
        {"create_issue", msg::ShowCreateItemModal{ItemType::Issue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the dialog left open by the previous case. Otherwise type_item would count as
        // asking again, and the case would begin with the old draft.
        d.run(msg::CloseCreateItemModal{});
        type_item(ItemType::Issue, "Half typed");
        type_into(d.app.new_item_description_editor, "Some words");
        d.run(msg::NewItemPriorityChanged{Priority::High});
        d.run(c.again);
        EXPECT_TRUE(d.app.create_item_open);
        EXPECT_EQ(d.app.item_form.kind, ItemType::Issue);
        EXPECT_EQ(d.app.item_form.title, "Half typed");
        EXPECT_EQ(d.app.item_form.priority, Priority::High);
        EXPECT_EQ(d.app.new_item_description_editor.text(), "Some words");
    }
}

}  // namespace
}  // namespace varnolith::test
