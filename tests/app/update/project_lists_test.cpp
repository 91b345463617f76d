/*
 * Tests the project's assignees, labels and sprints, from the functions that derive ids and
 * initials up to the dialogs that edit, save and delete records. The dialog tests send messages to
 * the app and then load the list files again, so they compare what is in memory with what reached
 * the disk. Deleting goes further than the list itself: it also has to clean up the items and
 * filters that refer to the record.
 */
#include "app/message/project_lists.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/list_records.hpp"
#include "items_fixture.hpp"
#include "models/builtin_defaults.hpp"
#include "storage/list_files.hpp"

namespace varnolith::test {
namespace {

Sprint sprint(std::string id, std::string name) {
    Sprint s;
    s.id = std::move(id);
    s.name = std::move(name);
    return s;
}

AssigneeForm assignee_form(std::string name, std::string initials = "", std::string alias = "") {
    AssigneeForm form;
    form.name = std::move(name);
    form.initials = std::move(initials);
    form.alias = std::move(alias);
    return form;
}

// A typed alias or initials win after trimming, and a field of spaces counts as blank. The derived
// alias is the trimmed name in lower case with a dash for the space, and the initials are the
// first letters of its words; "Émile Zola" gives "émile-zola" and "ÉZ", so letters outside ASCII
// survive.
TEST(ListRecords, AliasAndInitialsComeFromTheNameWhenBlank) {
    const struct {
        const char* name;
        AssigneeForm form;
        std::string alias, initials;
    } cases[] = {
        {"derived", assignee_form("Release Manager"), "release-manager", "RM"},
        {"trimmed", assignee_form("  Ana Lopez "), "ana-lopez", "AL"},
        {"typed", assignee_form("Ana Lopez", "XY", " ana "), "ana", "XY"},
        {"blank_typed", assignee_form("Émile Zola", "  ", " "), "émile-zola", "ÉZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Assignee made = assignee_from_form(c.form);
        EXPECT_EQ(made.alias, c.alias);
        EXPECT_EQ(made.avatar, c.initials);
        // The name itself is kept as typed: in the "trimmed" case its outer spaces stay, though
        // the alias and initials lose them.
        EXPECT_EQ(made.name, c.form.name);
        EXPECT_EQ(made.id.size(), 36u);
    }
}

TEST(ListRecords, LabelIdsKeepLettersDigitsAndDashes) {
    // Letters become lower case, the space becomes a dash and the exclamation mark is dropped.
    EXPECT_EQ(label_id_from_name("UI Work!"), "ui-work");
    EXPECT_EQ(label_id_from_name("v2 API"), "v2-api");
    const std::vector<Label> labels{{"ui-work", "UI Work", "#112233", std::nullopt}};
    // The refusal is an optional message: a value says why the id cannot be used, and no value
    // means it can.
    EXPECT_EQ(new_label_id_refusal(labels, "ui-work"), "Label with ID 'ui-work' already exists");
    EXPECT_TRUE(new_label_id_refusal(labels, ""));
    EXPECT_FALSE(new_label_id_refusal(labels, "backend"));
}

// The next number is the largest one in use plus one, compared as numbers: 10 beats 3, though "3"
// sorts after "10" as text. Ids whose ending is not a whole number are ignored, but "+4" is read
// as 4. The largest 64-bit value has no successor, so with it taken the first free number is used,
// here 2 because 1 is in use. One above that value does not fit and is ignored.
TEST(ListRecords, SprintNumbersFollowTheLargest) {
    const struct {
        const char* name;
        std::vector<const char*> ids;
        std::string next;
    } cases[] = {
        {"none", {}, "sprint-1"},
        {"numeric_not_text_order", {"sprint-3", "sprint-10"}, "sprint-11"},
        {"other_names_ignored", {"release-1", "sprint-x", "sprint-", "sprint-2b"}, "sprint-1"},
        {"plus_sign", {"sprint-+4"}, "sprint-5"},
        {"past_32_bits", {"sprint-4294967295"}, "sprint-4294967296"},
        {"largest_taken_reuses_a_gap", {"sprint-18446744073709551615", "sprint-1"}, "sprint-2"},
        {"too_large_ignored", {"sprint-18446744073709551616"}, "sprint-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Sprint> sprints;
        for (const char* id : c.ids) sprints.push_back(sprint(id, id));
        EXPECT_EQ(next_sprint_id(sprints), c.next);
    }
}

// The project's lists as an opened project holds them.
struct ProjectLists : ItemsProject {
    // The base has to prepare the project folder first, since the lists are read from it.
    // Afterwards memory and disk agree, as a test of what a save changed requires.
    void SetUp() override {
        ItemsProject::SetUp();
        d.app.assignees = saved_assignees();
        d.app.labels = saved_labels();
        d.app.sprints = saved_sprints();
    }
    std::vector<Assignee> saved_assignees() const { return load_assignees(data).value(); }
    std::vector<Label> saved_labels() const { return load_labels(data).value(); }
    std::vector<Sprint> saved_sprints() const { return load_sprints(data).value(); }
    // Makes a later write to this file fail by putting a folder in its place. The inner folder
    // keeps it from being empty, so it cannot simply be removed or replaced by a file.
    void block(const char* file) {
        std::filesystem::remove(data / file);
        std::filesystem::create_directories(data / file / "blocker");
    }
};

TEST_F(ProjectLists, ANewAssigneeIsWrittenAndTheDialogCloses) {
    // No id means a new record. The same message with an id, as used below, loads that record into
    // the form.
    d.run(msg::OpenProjectAssigneeModal{std::nullopt});
    d.run(msg::ProjectAssigneeNameChanged{"Release Manager"});
    d.run(msg::ProjectAssigneeTypeSelected{AssigneeType::AiAgent});
    d.run(msg::SaveProjectAssignee{});
    // Stops before back() is called on an empty list.
    ASSERT_FALSE(saved_assignees().empty());
    const Assignee saved = saved_assignees().back();
    EXPECT_EQ(saved.alias, "release-manager");
    EXPECT_EQ(saved.avatar, "RM");
    EXPECT_EQ(saved.type, AssigneeType::AiAgent);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Assignee saved"});
    EXPECT_FALSE(d.app.assignee_dialog_open);

    // Editing keeps the id; a toggle writes without a word.
    d.run(msg::OpenProjectAssigneeModal{saved.id});
    EXPECT_EQ(d.app.assignee_form.name, "Release Manager");
    // A typed alias replaces the one that was derived from the name at the first save.
    d.run(msg::ProjectAssigneeAliasChanged{"rm"});
    d.run(msg::SaveProjectAssignee{});
    d.run(msg::ToggleProjectAssigneeActive{saved.id});
    EXPECT_EQ(saved_assignees().back().id, saved.id);
    EXPECT_EQ(saved_assignees().back().alias, "rm");
    EXPECT_FALSE(saved_assignees().back().active);
    // The two saves each gave a toast, so a third would have come from the toggle.
    EXPECT_EQ(toast_texts().size(), 2u);
}

// The three lists share one rule: when the file cannot be written, the dialog stays open and a
// single error toast repeats what last_error holds.
TEST_F(ProjectLists, AFailedWriteKeepsTheDialogOpenWithTheError) {
    const struct {
        const char* name;
        const char* file;
        std::vector<Message> steps;
        // A reference to the app's own flag, so the check after the steps sees its current value
        // and not the one from when the table was built.
        bool& open;
        const char* error_start;
    } cases[] = {
        {"assignee",
         "assignees.yaml",
         {msg::OpenProjectAssigneeModal{}, msg::ProjectAssigneeNameChanged{"Ana"},
          msg::SaveProjectAssignee{}},
         d.app.assignee_dialog_open,
         "Failed to save assignees: "},
        {"label",
         "labels.yaml",
         {msg::OpenProjectLabelModal{}, msg::ProjectLabelNameChanged{"Ops"},
          msg::SaveProjectLabel{}},
         d.app.label_dialog_open,
         "Failed to save labels: "},
        {"sprint",
         "sprints.yaml",
         {msg::OpenSprintModal{}, msg::SprintNameChanged{"One"}, msg::SaveSprint{}},
         d.app.sprint_dialog_open,
         "Failed to save sprints: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        block(c.file);
        // Drops the previous case's error, so the count of one below belongs to this case.
        d.app.toasts.clear();
        for (const Message& m : c.steps) d.run(m);
        EXPECT_TRUE(c.open);
        ASSERT_EQ(d.app.toasts.size(), 1u);
        EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
        EXPECT_TRUE(d.app.toasts[0].text.starts_with(c.error_start)) << d.app.toasts[0].text;
        EXPECT_EQ(d.app.last_error, d.app.toasts[0].text);
    }
    EXPECT_EQ(d.app.sprints.back().id, "sprint-1");  // kept in memory for the retry
}

TEST_F(ProjectLists, ALabelIdThatClashesOrIsEmptyIsRefused) {
    const auto before = saved_labels();
    d.run(msg::OpenProjectLabelModal{});
    d.run(msg::ProjectLabelNameChanged{"UI Work!"});
    d.run(msg::SaveProjectLabel{});
    ASSERT_EQ(saved_labels().size(), before.size() + 1);
    EXPECT_EQ(saved_labels().back().id, "ui-work");

    // "ui work" leads to the id "ui-work" that was just saved, and "!!!" leaves no characters for
    // an id at all. These are the two grounds for refusal.
    for (const char* name : {"ui work", "!!!"}) {
        SCOPED_TRACE(name);
        d.app.toasts.clear();
        d.run(msg::OpenProjectLabelModal{});
        d.run(msg::ProjectLabelNameChanged{name});
        d.run(msg::SaveProjectLabel{});
        EXPECT_TRUE(d.app.label_dialog_open);
        ASSERT_EQ(d.app.toasts.size(), 1u);
        EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
        // The count on disk is still the one after the first label, so neither refused name was
        // written.
        EXPECT_EQ(saved_labels().size(), before.size() + 1);
    }
    // The toasts are cleared at the start of a pass, so this is the one for "!!!".
    EXPECT_EQ(d.app.toasts[0].text, "Label name needs a letter or digit");
}

// The counts follow from the four items. PRO-1, PRO-2 and PRO-3 are assigned to a1, but PRO-2 is
// done, which leaves 2 active. The label is on PRO-1, PRO-3 and the epic PRO-4, so 3. The sprint
// holds PRO-1 and PRO-3, so 2.
TEST_F(ProjectLists, DeleteConfirmationsCountTheItemsUsingTheRecord) {
    d.app.assignees = {new_assignee("a1", "Ana", "ana")};
    d.app.labels = {{"ui", "UI", "#112233", std::nullopt}};
    d.app.sprints = {sprint("sprint-1", "One")};
    // Sets the status list explicitly, so which status counts as completed does not depend on the
    // defaults.
    d.app.global_statuses.statuses = {{"backlog", "Backlog", false, true, 0},
                                      {"done", "Done", true, true, 1}};
    // The item is filled in before the next issue is added, so the code does not rely on the
    // reference surviving growth of the list.
    Issue& open = add<Issue>("PRO-1");
    open.people.assignee_id = "a1";
    open.labels = {"ui"};
    open.relationships.sprint_id = "sprint-1";
    Issue& finished = add<Issue>("PRO-2");
    finished.people.assignee_id = "a1";
    finished.workflow.status = "done";
    Bug& bug = add<Bug>("PRO-3");
    bug.people.assignee_id = "a1";
    bug.workflow.status = "unknown";  // a status the list does not know is not completed
    bug.labels = {"ui"};
    bug.relationships.sprint_id = "sprint-1";
    add<Epic>("PRO-4").labels = {"ui"};

    const struct {
        const char* name;
        Message request;
        const char* title;
        const char* question;
        std::optional<std::string> detail;
        Message follow_up;
    } cases[] = {
        {"assignee", msg::DeleteProjectAssigneeRequested{"a1"}, "Delete Assignee",
         "Are you sure you want to delete \"Ana\"?",
         "This assignee has 2 active item(s) assigned to them.",
         msg::DeleteProjectAssigneeConfirmed{"a1"}},
        {"label", msg::DeleteProjectLabelRequested{"ui"}, "Delete Label",
         "Are you sure you want to delete \"UI\"?",
         "This label is used by 3 item(s). They will no longer have this label.",
         msg::DeleteProjectLabelConfirmed{"ui"}},
        {"sprint", msg::DeleteSprintRequested{"sprint-1"}, "Delete Sprint",
         "Are you sure you want to delete \"One\"?",
         "This sprint is used by 2 item(s). They will no longer have this sprint assigned.",
         msg::DeleteSprintConfirmed{"sprint-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous dialog, so a request that did nothing could not pass on old
        // contents.
        d.app.confirm_dialog = {};
        d.run(c.request);
        const ConfirmDialog& dialog = d.app.confirm_dialog;
        EXPECT_TRUE(dialog.visible);
        EXPECT_EQ(dialog.title, c.title);
        EXPECT_EQ(dialog.message, c.question);
        EXPECT_EQ(dialog.warning, c.detail);
        ASSERT_TRUE(dialog.pending);
        // The dialog carries the message to send on confirmation, with the id of the record that
        // was asked about.
        EXPECT_TRUE(*dialog.pending == c.follow_up);
    }

    // Unused: the question alone. Unknown: nothing at all.
    d.app.assignees.push_back(new_assignee("a2", "Bo", "bo"));
    d.run(msg::DeleteProjectAssigneeRequested{"a2"});
    EXPECT_EQ(d.app.confirm_dialog.warning, std::nullopt);
    d.app.confirm_dialog = {};
    d.run(msg::DeleteSprintRequested{"sprint-9"});
    EXPECT_FALSE(d.app.confirm_dialog.visible);
}

// Removing a sprint clears it from the issues and bugs that use it, in their files too, but this
// housekeeping does not count as an edit: updated_at stays as it was.
TEST_F(ProjectLists, DeletingASprintRewritesItsItemsAndKeepsTheirTimes) {
    d.app.sprints = {sprint("sprint-1", "One"), sprint("sprint-2", "Two")};
    ASSERT_TRUE(save_sprints(data, d.app.sprints));
    d.app.sprint_filters = {"sprint-1", "sprint-2"};
    for (const char* id : {"PRO-1", "PRO-2"}) {
        Issue& issue = add<Issue>(id);
        issue.relationships.sprint_id = "sprint-1";
        // The items must exist as files, because the test reads the result back from disk.
        write(issue);
    }
    Bug& bug = add<Bug>("PRO-3");
    bug.relationships.sprint_id = "sprint-1";
    write(bug);
    Issue& other = add<Issue>("PRO-4");
    other.relationships.sprint_id = "sprint-2";
    write(other);
    const Timestamp created = d.clock.now();
    // Opens one of the affected items, so its file is rewritten while the editor is holding it.
    d.run(msg::OpenItem{"PRO-1"});
    ASSERT_EQ(d.app.editor_file_path, issue_file("PRO-1"));
    // Moves the clock well past the creation time, so a refreshed updated_at would differ from the
    // stored one.
    d.at(1'800'000'000);

    // Sends the confirmed message directly, without going through the dialog.
    d.run(msg::DeleteSprintConfirmed{"sprint-1"});
    for (const char* id : {"PRO-1", "PRO-2"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(read_issue(id).relationships.sprint_id);
        EXPECT_EQ(read_issue(id).timestamps.updated_at, created);
    }
    EXPECT_FALSE(read_bug("PRO-3").relationships.sprint_id);
    // An item in another sprint keeps its assignment.
    EXPECT_EQ(read_issue("PRO-4").relationships.sprint_id, "sprint-2");
    ASSERT_EQ(saved_sprints().size(), 1u);
    EXPECT_EQ(saved_sprints()[0].id, "sprint-2");
    EXPECT_EQ(d.app.sprint_filters, std::vector<std::string>{"sprint-2"});
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Sprint deleted"});
    // The editor's mark names the version just written, so its next save is no conflict.
    EXPECT_EQ(d.app.editor_file_modified, std::filesystem::last_write_time(issue_file("PRO-1")));
}

TEST_F(ProjectLists, DeletingALabelTakesItOutOfTheSavedFilter) {
    d.app.labels = {{"ui", "UI", "#112233", std::nullopt}, {"ops", "Ops", "#445566", std::nullopt}};
    ASSERT_TRUE(save_labels(data, d.app.labels));
    // Two filters are set so that the test can tell removing the deleted label from clearing the
    // whole list.
    d.run(msg::AddLabelFilter{"ui"});
    d.run(msg::AddLabelFilter{"ops"});
    d.run(msg::DeleteProjectLabelConfirmed{"ui"});
    EXPECT_EQ(d.app.label_filters, std::vector<std::string>{"ops"});
    // The filter is also kept in the project file, and the deleted label has to be gone from there
    // too.
    EXPECT_EQ(saved_project().settings.saved_label_filters, std::vector<std::string>{"ops"});
    ASSERT_EQ(saved_labels().size(), 1u);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Label deleted"});
}

TEST_F(ProjectLists, SprintsAreCreatedThenUpdated) {
    // These two exist in memory alone. The save writes the whole list, which is why three sprints
    // are on disk at the end.
    d.app.sprints = {sprint("sprint-3", "Three"), sprint("sprint-10", "Ten")};
    d.run(msg::OpenSprintModal{});
    d.run(msg::SprintNameChanged{"Eleven"});
    d.run(msg::SprintStartDateChanged{"2025-01-06"});
    d.run(msg::SaveSprint{});
    // The new sprint took number 11, one above the largest. Opening it by that id turns the stored
    // date back into text for the form.
    d.run(msg::OpenSprintModal{"sprint-11"});
    EXPECT_EQ(d.app.sprint_form.start_date, "2025-01-06");
    d.run(msg::SprintActiveToggled{false});
    d.run(msg::SaveSprint{});
    ASSERT_EQ(saved_sprints().size(), 3u);
    // Still third of three, so the second save changed the record in place instead of adding
    // another.
    EXPECT_EQ(saved_sprints()[2].id, "sprint-11");
    EXPECT_FALSE(saved_sprints()[2].active);
    EXPECT_EQ(toast_texts(), (std::vector<std::string>{"Sprint created", "Sprint updated"}));
}

// A date that cannot be read blocks the whole save: the dialog stays open without a toast, and the
// new name typed beside it is not stored either. 2025-02-30 has the right form but is not a day in
// the calendar.
TEST_F(ProjectLists, ADateTypoNeverErasesTheStoredDate) {
    Sprint stored = sprint("sprint-1", "One");
    stored.start_date = Date{2025, 1, 6};
    stored.end_date = Date{2025, 1, 20};
    d.app.sprints = {stored};
    ASSERT_TRUE(save_sprints(data, d.app.sprints));
    const struct {
        const char* name;
        Message typo;
    } cases[] = {
        {"start", msg::SprintStartDateChanged{"2025-02-30"}},
        {"end", msg::SprintEndDateChanged{"next week"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.toasts.clear();
        // Opening again reloads the form from the stored sprint, so the bad start date of the
        // first case does not carry over into the second.
        d.run(msg::OpenSprintModal{"sprint-1"});
        d.run(msg::SprintNameChanged{"One renamed"});
        d.run(c.typo);
        d.run(msg::SaveSprint{});
        EXPECT_TRUE(d.app.sprint_dialog_open);
        EXPECT_TRUE(d.app.toasts.empty());
        EXPECT_EQ(d.app.sprints, std::vector<Sprint>{stored});
        EXPECT_EQ(saved_sprints(), std::vector<Sprint>{stored});
    }
    // Emptying the field is how a date is removed.
    d.run(msg::SprintEndDateChanged{"  "});
    d.run(msg::SaveSprint{});
    EXPECT_FALSE(d.app.sprint_dialog_open);
    ASSERT_EQ(saved_sprints().size(), 1u);
    // Removing the end date leaves the start date untouched.
    EXPECT_EQ(saved_sprints()[0].start_date, stored.start_date);
    EXPECT_EQ(saved_sprints()[0].end_date, std::nullopt);
}

}  // namespace
}  // namespace varnolith::test
