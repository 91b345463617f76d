/*
 * Sends messages for agent templates, the skill installation and agent task lists through the
 * app's update and checks the state, the toasts and the files that result. Tests about state alone
 * call `app_update` on a plain App and do not run the returned task. Tests that reach the disk use
 * a Driver, which also carries out the tasks and feeds their answers back, together with a TempDir
 * that keeps the home folder temporary. Results of background work are often sent in directly as
 * messages, which allows cases that are hard to bring about on disk.
 */
#include <gtest/gtest.h>

#include "agent_task_builder.hpp"

#include "app/message/agents.hpp"
#include "app/message/notifications.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "file_helpers.hpp"
#include "storage/agent_skill.hpp"
#include "storage/agent_templates_store.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// Both times start out equal, so an edit shows as an `updated_at` that has moved away from
// `created_at`. Colour and icon differ from those of a new form, which makes a lost value visible.
AgentTemplate stored(std::string id, std::string name, std::int64_t seconds) {
    AgentTemplate t;
    t.id = std::move(id);
    t.name = std::move(name);
    t.colour = TerminalColour::Green;
    t.icon = TerminalIcon::Testing;
    t.shell = "claude";
    t.created_at = Timestamp{seconds, 0};
    t.updated_at = t.created_at;
    return t;
}

// Keeps the order of the toasts and drops their level, which the tests check separately where it
// matters.
std::vector<std::string> toast_texts(const App& app) {
    std::vector<std::string> texts;
    for (const Toast& t : app.toasts) texts.push_back(t.text);
    return texts;
}

// Reads the file anew on each call, so a test can compare before and after. A failed load is
// recorded and gives an empty list, which lets the test carry on.
std::vector<AgentTemplate> on_disk() {
    auto loaded = load_app_agent_templates();
    EXPECT_TRUE(loaded);
    return loaded ? *loaded : std::vector<AgentTemplate>{};
}

TEST(AgentTemplatesUpdate, TheDialogsHandOverToEachOther) {
    App app;
    app.agent_templates = {stored("t1", "Claude", 100)};
    app.new_terminal_form.visible = true;
    // A half-filled form has to survive the detour through the template dialogs.
    app.new_terminal_form.name = "kept";

    (void)app_update(app, msg::ShowManageTemplates{});
    EXPECT_FALSE(app.new_terminal_form.visible);
    // The form was hidden, not reset.
    EXPECT_EQ(app.new_terminal_form.name, "kept");
    EXPECT_TRUE(app.manage_templates_open);

    (void)app_update(app, msg::EditAgentTemplate{"t1"});
    EXPECT_FALSE(app.manage_templates_open);
    // The form is filled from the stored template and keeps its id, "t1", which later tells saving
    // that this is an edit and not an addition.
    EXPECT_EQ(app.template_form, (TemplateForm{"Claude", "claude", "t1", true,
                                               TerminalColour::Green, TerminalIcon::Testing}));

    (void)app_update(app, msg::CancelTemplateEdit{});
    // Cancelling clears the whole form and goes back to the list it was opened from.
    EXPECT_EQ(app.template_form, TemplateForm{});
    EXPECT_TRUE(app.manage_templates_open);

    (void)app_update(app, msg::EditAgentTemplate{std::nullopt});
    // No id means a new template: an empty form with its own default colour and icon, and nothing
    // in the place of the edited id.
    EXPECT_EQ(app.template_form, (TemplateForm{"", "", std::nullopt, true, TerminalColour::Blue,
                                               TerminalIcon::Coding}));

    (void)app_update(app, msg::CancelTemplateEdit{});
    (void)app_update(app, msg::EditAgentTemplate{"unknown"});
    // An unknown id closes the list and opens no form, so neither dialog is visible afterwards.
    EXPECT_FALSE(app.manage_templates_open);
    EXPECT_FALSE(app.template_form.visible);

    (void)app_update(app, msg::ShowManageTemplates{});
    (void)app_update(app, msg::CloseManageTemplates{});
    EXPECT_FALSE(app.manage_templates_open);
    // Closing the list leads back to the terminal form, where the test began.
    EXPECT_TRUE(app.new_terminal_form.visible);
}

TEST(AgentTemplatesUpdate, FormFieldsFollowTheirMessages) {
    App app;
    (void)app_update(app, msg::TemplateNameChanged{"Codex"});
    (void)app_update(app, msg::TemplateCommandChanged{"codex --full-auto"});
    (void)app_update(app, msg::TemplateColourSelected{TerminalColour::Pink});
    (void)app_update(app, msg::TemplateIconSelected{TerminalIcon::Security});
    // The messages change only their own fields: the form is still not visible and has no id to
    // edit.
    EXPECT_EQ(app.template_form, (TemplateForm{"Codex", "codex --full-auto", std::nullopt, false,
                                               TerminalColour::Pink, TerminalIcon::Security}));
}

TEST(AgentTemplatesUpdate, AddingCreatesTheFileTrimmedAndReloads) {
    TempDir dir;
    Driver d;
    // Sets the time that the update sees, which is checked below as the creation time.
    d.at(1'700'000'500);
    // The spaces around the name and the command must be gone from the file. Having no id makes
    // this an addition.
    d.app.template_form = TemplateForm{"  Claude  ", "  claude  ",        std::nullopt,
                                       true,         TerminalColour::Red, TerminalIcon::Backend};
    d.run(msg::SaveAgentTemplate{});

    EXPECT_EQ(d.app.template_form, TemplateForm{});
    EXPECT_FALSE(d.app.manage_templates_open);
    EXPECT_FALSE(d.app.new_terminal_form.visible);
    EXPECT_EQ(toast_texts(d.app), std::vector<std::string>{"Template saved"});
    const auto saved = on_disk();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Claude");
    EXPECT_EQ(saved[0].shell, "claude");
    EXPECT_EQ(saved[0].colour, TerminalColour::Red);
    EXPECT_EQ(saved[0].icon, TerminalIcon::Backend);
    EXPECT_EQ(saved[0].created_at, (Timestamp{1'700'000'500, 0}));
    EXPECT_EQ(saved[0].id.size(), 36u);  // a version-4 UUID
    // The groups of a UUID have 8, 4, 4, 4 and 12 digits, so with 4 hyphens there are 36
    // characters. The version digit starts the third group, at index 8 + 1 + 4 + 1 = 14.
    EXPECT_EQ(saved[0].id[14], '4');
    EXPECT_EQ(d.app.agent_templates, saved);  // reloaded

    // A command of spaces stores no shell; a blank name saves nothing.
    d.app.template_form = TemplateForm{
        "Plain", "   ", std::nullopt, true, TerminalColour::Blue, TerminalIcon::Coding};
    d.run(msg::SaveAgentTemplate{});
    ASSERT_EQ(on_disk().size(), 2u);
    // The new template was added at the end, so it is found at index 1.
    EXPECT_FALSE(on_disk()[1].shell);
    d.app.template_form =
        TemplateForm{" \t ", "", std::nullopt, true, TerminalColour::Blue, TerminalIcon::Coding};
    d.run(msg::SaveAgentTemplate{});
    // The form stays open after a refused name, so what was typed is not lost.
    EXPECT_TRUE(d.app.template_form.visible);
    EXPECT_EQ(on_disk().size(), 2u);
}

TEST(AgentTemplatesUpdate, EditingKeepsIdPlaceAndCreationTime) {
    TempDir dir;
    // Editing the middle one of three shows both that the place is kept and that the neighbours on
    // either side are left alone.
    ASSERT_TRUE(save_app_agent_templates(
        {stored("a", "First", 100), stored("b", "Second", 200), stored("c", "Third", 300)}));
    Driver d;
    d.at(5'000);
    // The form is filled from the list in the app, not from the file, so that list has to hold "b"
    // before the edit message is sent.
    d.app.agent_templates = on_disk();
    d.run(msg::EditAgentTemplate{"b"});
    d.run(msg::TemplateNameChanged{"Renamed"});
    // An emptied command removes the stored shell "claude" instead of saving an empty text.
    d.run(msg::TemplateCommandChanged{""});
    d.run(msg::SaveAgentTemplate{});

    const auto saved = on_disk();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].id, "b");
    EXPECT_EQ(saved[1].name, "Renamed");
    EXPECT_FALSE(saved[1].shell);
    // The creation time stays at 200, while the update time becomes the 5000 set on the driver.
    EXPECT_EQ(saved[1].created_at, (Timestamp{200, 0}));
    EXPECT_EQ(saved[1].updated_at, (Timestamp{5'000, 0}));
    // Compared in full, including the times, so touching every template on a save would be
    // noticed.
    EXPECT_EQ(saved[0], stored("a", "First", 100));
    EXPECT_EQ(saved[2], stored("c", "Third", 300));
}

TEST(AgentTemplatesUpdate, DeletingRemovesTheTemplateAndReloads) {
    TempDir dir;
    ASSERT_TRUE(save_app_agent_templates({stored("a", "First", 1), stored("b", "Second", 2)}));
    Driver d;
    d.app.manage_templates_open = true;
    d.run(msg::DeleteAgentTemplate{"a"});
    EXPECT_EQ(on_disk(), std::vector<AgentTemplate>{stored("b", "Second", 2)});
    // The app's list was never filled here, so it can match the file only because deleting reloads
    // it.
    EXPECT_EQ(d.app.agent_templates, on_disk());
    // The list stays open, unlike after a save, so another template can be deleted straight away.
    EXPECT_TRUE(d.app.manage_templates_open);
    EXPECT_EQ(toast_texts(d.app), std::vector<std::string>{"Template deleted"});
}

TEST(AgentTemplatesUpdate, RefusedChangesLeaveTheFileAndSayWhy) {
    // Both cases name an id that is not in the file. The log line has the cause, while the toast
    // shown to the user stays short.
    const struct {
        const char* name;
        Message message;
        const char* stderr_line;
        const char* toast;
    } cases[] = {
        {"delete_unknown", msg::DeleteAgentTemplate{"gone"},
         "Failed to delete agent template: invalid project structure: Template with ID 'gone' "
         "not found\n",
         "Failed to delete template"},
        {"edit_unknown", msg::SaveAgentTemplate{},
         "Failed to save agent template: invalid project structure: Template with ID 'gone' not "
         "found\n",
         "Failed to save template"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(save_app_agent_templates({stored("a", "First", 1)}));
        // The write time can reveal a file rewritten with the same content, which comparing the
        // templates would not.
        const auto before = fs::last_write_time(dir.home() / ".varnolith" / "agent_templates.yaml");
        Driver d;
        d.app.agent_templates = {stored("a", "First", 1)};
        // The id "gone" turns the save into an edit of a missing template. The delete case takes
        // its id from the message and does not depend on this form.
        d.app.template_form =
            TemplateForm{"X", "", "gone", true, TerminalColour::Blue, TerminalIcon::Coding};
        testing::internal::CaptureStderr();
        d.run(c.message);
        // The whole output is compared, so a second line on stderr would fail too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderr_line);
        EXPECT_EQ(toast_texts(d.app), std::vector<std::string>{c.toast});
        EXPECT_EQ(d.app.toasts.back().level, ToastLevel::Error);
        EXPECT_EQ(fs::last_write_time(dir.home() / ".varnolith" / "agent_templates.yaml"), before);
        // The list in the app still matches the file after the refusal.
        EXPECT_EQ(d.app.agent_templates, std::vector<AgentTemplate>{stored("a", "First", 1)});
    }
}

TEST(AgentTemplatesUpdate, ADuplicateNewIdIsRefused) {
    TempDir dir;
    ASSERT_TRUE(save_app_agent_templates({stored("a", "First", 1)}));
    App app;
    // New ids are random UUIDs, so a clash cannot be arranged through the form. The error is sent
    // in as the finished answer of a save instead.
    testing::internal::CaptureStderr();
    (void)app_update(app, msg::AgentTemplateSaved{
                              "invalid project structure: Template with ID 'a' already exists"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to save agent template: invalid project structure: Template with ID 'a' "
              "already exists\n");
    EXPECT_EQ(toast_texts(app), std::vector<std::string>{"Failed to save template"});
}

TEST(SkillInstallUpdate, EachTargetAsksThenInstalls) {
    // Both targets go through the same steps and differ only in their texts and in the folder
    // below home.
    const struct {
        const char* name;
        Message request;
        const char* title;
        const char* skill_line;
        const char* append_line;
        const char* success;
        SkillTarget target;
    } cases[] = {
        {"claude", msg::InstallClaudeSkillRequested{}, "Install Varnolith for Claude Code",
         "• ~/.claude/skills/varnolith-agent/SKILL.md", "• Append to ~/.claude/CLAUDE.md",
         "Varnolith for Claude Code installed successfully", SkillTarget::ClaudeCode},
        {"codex", msg::InstallCodexSkillRequested{}, "Install Varnolith for Codex",
         "• ~/.codex/skills/varnolith-agent/SKILL.md", "• Append to ~/.codex/AGENTS.md",
         "Varnolith for Codex installed successfully", SkillTarget::Codex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Driver d;
        d.run(c.request);
        // A reference and not a copy, so it follows the app's dialog; the checks on it come before
        // the confirmation changes it.
        const ConfirmDialog& dialog = d.app.confirm_dialog;
        EXPECT_TRUE(dialog.visible);
        EXPECT_EQ(dialog.title, c.title);
        // The full text is compared because it tells the user which files will be written before
        // they agree.
        EXPECT_EQ(dialog.message,
                  std::string("This will install the Varnolith agent skill globally to your home "
                              "directory.\n\nThe following will be created:\n") +
                      c.skill_line + "\n" + c.append_line +
                      "\n\nAn existing SKILL.md is kept as SKILL.md.bak; nothing else is "
                      "modified or deleted.\n\nProceed with installation?");
        // Asking must not write anything: neither tool's folder may exist until the dialog is
        // confirmed.
        EXPECT_FALSE(fs::exists(dir.home() / ".claude"));
        EXPECT_FALSE(fs::exists(dir.home() / ".codex"));

        // The message names no target, so the app has to remember from the request which
        // installation was asked for.
        d.run(msg::ConfirmDialogConfirmed{});
        EXPECT_FALSE(d.app.confirm_dialog.visible);
        EXPECT_EQ(toast_texts(d.app), std::vector<std::string>{c.success});
        // The path is worked out from the case's target, so installing for the wrong tool leaves
        // this file missing.
        EXPECT_EQ(file_text(skill_paths(c.target, dir.home()).skill_file), skill_document());
    }
}

TEST(SkillInstallUpdate, AFailureIsReportedWithItsText) {
    TempDir dir;
    // A plain file at the place of the .claude folder keeps the skill's folders from being created
    // below it.
    write_file(dir.home() / ".claude", "a file in the way");
    Driver d;
    // Skips the dialog and starts at the confirmed step, as only the failure of the installation
    // matters here.
    d.run(msg::InstallClaudeSkillConfirmed{});
    ASSERT_EQ(d.app.toasts.size(), 1u);
    // The rest of the text depends on the system's error message, so only the start is compared.
    EXPECT_TRUE(d.app.toasts[0].text.starts_with("Installation failed: I/O error: "))
        << d.app.toasts[0].text;
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
}

// --- Agent task lists ---

const fs::path list_a = "/home/me/.claude/tasks/a";
// These paths need not exist, as the tests that use them send results in as messages and read
// nothing from disk.
const fs::path list_b = "/home/me/.claude/tasks/b";

// Starts with list A open and one task on display, so a test can tell whether that task was kept,
// replaced or cleared.
App with_open_list() {
    App app;
    app.agent_task_lists = {{"A", list_a}, {"B", list_b}};
    app.open_agent_task_list = list_a;
    app.agent_tasks = {agent_task("shown")};
    return app;
}

TEST(AgentTaskListsUpdate, ScanResultsReplaceTheListsAndKeepASelectionThatStillExists) {
    // "still_there" writes the path of list A with an extra "./". A plain fs::path comparison
    // would take it for another list, so the selection survives only if the paths are compared in
    // normal form.
    const struct {
        const char* name;
        Result<std::vector<AgentTaskProject>, std::string> result;
        bool selection_kept;
        std::optional<std::string> error;
    } cases[] = {
        {"still_there", std::vector<AgentTaskProject>{{"A", "/home/me/.claude/tasks/./a"}}, true,
         std::nullopt},
        {"gone", std::vector<AgentTaskProject>{{"B", list_b}}, false, std::nullopt},
        {"failed", Unexpected{std::string("Failed to read agent tasks directory: x")}, false,
         "Failed to read agent tasks directory: x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = with_open_list();
        app.agent_tasks_loading = true;
        // An error that belongs to the open list, so it should stay or go together with the
        // selection.
        app.agent_task_list_error = "old";
        (void)app_update(app, msg::AgentTasksLoaded{c.result});
        EXPECT_FALSE(app.agent_tasks_loading);
        EXPECT_EQ(app.agent_tasks_error, c.error);
        EXPECT_EQ(app.open_agent_task_list.has_value(), c.selection_kept);
        // The one task is "shown", which a kept selection leaves in place; without a selection
        // there is nothing to display.
        EXPECT_EQ(app.agent_tasks.size(), c.selection_kept ? 1u : 0u);
        EXPECT_EQ(app.agent_task_list_error.has_value(), c.selection_kept);
        // A failed scan also drops the old lists, so no outdated ones stay beside the error.
        EXPECT_EQ(app.agent_task_lists, c.result ? *c.result : std::vector<AgentTaskProject>{});
    }
}

TEST(AgentTaskListsUpdate, AReadResultLandsOnlyForTheOpenList) {
    App app = with_open_list();
    (void)app_update(app,
                     msg::AgentTaskListLoaded{list_b, std::vector<AgentTask>{agent_task("b")}});
    // List A is open, so a late answer for list B must not replace its tasks.
    EXPECT_EQ(app.agent_tasks, std::vector<AgentTask>{agent_task("shown")});

    (void)app_update(app,
                     msg::AgentTaskListLoaded{list_a, std::vector<AgentTask>{agent_task("a")}});
    EXPECT_EQ(app.agent_tasks, std::vector<AgentTask>{agent_task("a")});

    (void)app_update(app, msg::AgentTaskListLoaded{list_a, Unexpected{std::string("broken")}});
    // A failed read of the open list clears its old tasks, so they cannot be taken for current
    // ones.
    EXPECT_TRUE(app.agent_tasks.empty());
    EXPECT_EQ(app.agent_task_list_error, "broken");

    // With no list open, even a good answer for the list that was open last has to be dropped.
    app.open_agent_task_list.reset();
    (void)app_update(app,
                     msg::AgentTaskListLoaded{list_a, std::vector<AgentTask>{agent_task("a")}});
    // The failure above had already emptied the tasks, so a task here could only have come from
    // the late answer.
    EXPECT_TRUE(app.agent_tasks.empty());
}

TEST(AgentTaskListsUpdate, OpeningAndFolderChangesReadFromDisk) {
    TempDir dir;
    const fs::path tasks = dir.home() / ".claude" / "tasks";
    // The folder "one" is the list and the file in it holds the tasks, so the scan below has to
    // report the folder's path.
    write_file(tasks / "one" / "t.json", R"([{"title": "first", "status": "done"}])");
    Driver d;
    d.run(msg::LoadAgentTasks{});
    EXPECT_FALSE(d.app.agent_tasks_loading);
    ASSERT_EQ(d.app.agent_task_lists,
              (std::vector<AgentTaskProject>{{"Claude Code Tasks", tasks / "one"}}));

    // Left over from an earlier read; opening a list has to clear it.
    d.app.agent_task_list_error = "old";
    d.run(msg::OpenAgentTaskList{tasks / "one"});
    EXPECT_EQ(d.app.open_agent_task_list, tasks / "one");
    EXPECT_FALSE(d.app.agent_task_list_error);
    EXPECT_EQ(d.app.agent_tasks,
              std::vector<AgentTask>{agent_task("first", AgentTaskStatus::Done)});

    // The files change behind the app's back, so its state is out of date until the next message
    // arrives.
    write_file(tasks / "one" / "t.json", R"([{"title": "changed"}])");
    write_file(tasks / "two" / "t.yaml", "- title: other\n");
    // One changed file has to cause both a new scan, which finds the second folder, and a new read
    // of the open list.
    d.run(msg::AgentTasksDirChanged{tasks / "one" / "t.json"});
    EXPECT_EQ(d.app.agent_task_lists.size(), 2u);
    // The new text has no status, so the task gets the default one instead of keeping "done" from
    // the earlier read.
    EXPECT_EQ(d.app.agent_tasks, std::vector<AgentTask>{agent_task("changed")});
}

TEST(AgentTaskListsUpdate, ShowingTheViewScansUnlessAScanRuns) {
    // `scans` is true only when the message shows the agent tasks view and no scan is already
    // running, whether the view opens as a tab or in the split pane.
    const struct {
        const char* name;
        bool split;
        Message message;
        bool already_loading;
        bool scans;
    } cases[] = {
        {"tab", false, msg::SelectViewTab{ActiveView::AgentTasks}, false, true},
        {"tab_while_loading", false, msg::SelectViewTab{ActiveView::AgentTasks}, true, false},
        {"tab_into_split_pane", true, msg::SelectViewTab{ActiveView::AgentTasks}, false, true},
        {"split_pane_choice", true, msg::SelectSplitPaneView{ActiveView::AgentTasks}, false, true},
        {"other_tab", false, msg::SelectViewTab{ActiveView::Board}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.split_screen_enabled = c.split;
        app.agent_tasks_loading = c.already_loading;
        // Tells a started scan from an ignored message: only a new scan clears the old error.
        app.agent_tasks_error = "old";
        // The returned task is looked at but not run, so the loading flag is seen as it is while
        // the scan is still pending.
        const Task task = app_update(app, c.message);
        EXPECT_EQ(!task.is_none(), c.scans);
        // In "tab_while_loading" no scan starts, yet the flag stays set because the earlier scan
        // has not finished.
        EXPECT_EQ(app.agent_tasks_loading, c.scans || c.already_loading);
        EXPECT_EQ(app.agent_tasks_error.has_value(), !c.scans);
    }
}

}  // namespace
}  // namespace varnolith::test
