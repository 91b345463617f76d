/*
 * Exercises the project part of the settings: renaming, changing the prefix, saving preferences,
 * and removing or deleting the project. The fixture opens a project, lists it behind a second one
 * and opens the settings, so each of its tests starts with a filled form. Results are checked in
 * up to three places that must agree: the App in memory, the project's own file, and the list of
 * known projects on disk. Removing, deleting and forgetting a missing project all end in the same
 * closed state, which one helper checks. The last test stands apart and runs a single task with a
 * replaced launcher.
 */
#include <unistd.h>

#include <functional>
#include <memory>

#include "app/message/global_settings.hpp"
#include "app/message/project_settings.hpp"
#include "app/message/window.hpp"
#include "app/tasks/new_project_tasks.hpp"
#include "channels_fixture.hpp"
#include "storage/app_data_store.hpp"

namespace varnolith::test {
namespace {

// The open project listed among the known projects next to another one.
struct ProjectSettingsTest : OpenProject {
    // This folder is only listed and never created here. It gives the list an entry that must
    // survive when the open project is removed.
    std::filesystem::path other = dir / "other";

    // The order matters. The base opens the project first, then empty application data gives a
    // known list to add to. Entries are appended, so the open project lands at index 1, the value
    // set by hand below. The settings come last because their form is filled from the open
    // project.
    void SetUp() override {
        OpenProject::SetUp();
        ASSERT_TRUE(save_app_data(AppDataFile{}));
        ASSERT_TRUE(add_recent_project(other, "Other"));
        ASSERT_TRUE(add_recent_project(project, "Proj"));
        ASSERT_TRUE(set_last_opened_project(project));
        d.app.projects = *load_recent_projects();
        d.app.current_project_index = 1;
        d.run(msg::OpenSettings{});
        ASSERT_TRUE(d.app.general_settings_form);
    }

    // Reads the list from disk on each call, so tests can compare it with the copy the App holds
    // in `d.app.projects`.
    std::vector<ProjectEntry> listed() const { return *load_recent_projects(); }

    // What closing the project must clear, so a test can see it gone.
    void fill_project_state() {
        // Placeholder values are enough, since `expect_closed` looks only at whether something is
        // present or empty.
        d.app.editing_item_id = "PRO-1";
        d.app.conflict = ConflictState{};
        d.app.drag = DragState{"PRO-1", "board", 0, std::nullopt};
        d.app.recent_items.push_back({});
        d.app.issues.push_back({});
        d.app.labels.push_back({});
    }

    // Checks both memory and disk. What it says about the conflict, the drag and the lists of
    // items carries weight only if `fill_project_state` ran before the project was closed.
    void expect_closed() const {
        EXPECT_FALSE(d.app.project);
        EXPECT_FALSE(d.app.project_path);
        EXPECT_FALSE(d.app.current_project_index);
        EXPECT_FALSE(d.app.general_settings_form);
        EXPECT_FALSE(d.app.editing_item_id);
        EXPECT_FALSE(d.app.conflict);
        EXPECT_FALSE(d.app.drag);
        EXPECT_TRUE(d.app.recent_items.empty());
        EXPECT_TRUE(d.app.issues.empty());
        EXPECT_TRUE(d.app.labels.empty());
        EXPECT_FALSE(d.app.settings_open);  // the next project opens on its own view
        // The reload after closing read the known projects back.
        EXPECT_EQ(d.app.projects, (std::vector<ProjectEntry>{{other, "Other"}}));
        EXPECT_EQ(listed(), (std::vector<ProjectEntry>{{other, "Other"}}));
    }

    // Runs the message that the dialog keeps until it is confirmed. This bypasses the dialog's own
    // input, so a dialog that requires a typed word can be confirmed without typing it.
    void confirm() {
        ASSERT_TRUE(d.app.confirm_dialog.pending);
        d.run(*d.app.confirm_dialog.pending);
    }
};

TEST_F(ProjectSettingsTest, RenameIsTrimmedAndWrittenToBothFiles) {
    d.run(msg::ProjectNameEdited{"  New Name  "});
    d.run(msg::SaveProjectName{});
    EXPECT_EQ(saved_project().project.name, "New Name");
    EXPECT_EQ(listed()[1], (ProjectEntry{project, "New Name"}));
    EXPECT_EQ(d.app.projects[1].name, "New Name");
    // The form must match one built from the saved values, so that no edit is left waiting after
    // the save.
    EXPECT_EQ(*d.app.general_settings_form, load_general_settings_form("New Name", "PRO"));
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Project renamed successfully"});
}

TEST_F(ProjectSettingsTest, NothingEditedOrBlankNamesAndPrefixesWriteNothing) {
    // An edit is optional: without one the save finds the form as it was opened, with one it finds
    // only spaces. Neither may reach the file.
    const struct {
        const char* name;
        std::optional<Message> edit;
        Message save;
    } cases[] = {
        {"name_unedited", std::nullopt, msg::SaveProjectName{}},
        {"name_spaces", msg::ProjectNameEdited{"   "}, msg::SaveProjectName{}},
        {"prefix_unedited", std::nullopt, msg::SaveProjectPrefix{}},
        {"prefix_spaces", msg::ProjectPrefixEdited{"  "}, msg::SaveProjectPrefix{}},
    };
    // The whole text is compared, so a change to a field this test does not name would be noticed
    // too.
    const auto before = file_text(data / "project.yaml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.edit) d.run(*c.edit);
        d.run(c.save);
        EXPECT_EQ(file_text(data / "project.yaml"), before);
        EXPECT_EQ(d.app.project->project.name, "Proj");
        EXPECT_EQ(d.app.project->project.prefix, "PRO");
        EXPECT_TRUE(d.app.toasts.empty());
    }
}

TEST_F(ProjectSettingsTest, EditsWithoutTheFormDoNothing) {
    // With the form gone, an edit has nowhere to go and must not create a new form, and a save
    // must find nothing to write.
    d.app.general_settings_form.reset();
    d.run(msg::ProjectNameEdited{"X"});
    d.run(msg::ProjectPrefixEdited{"Y"});
    d.run(msg::SaveProjectName{});
    d.run(msg::SaveProjectPrefix{});
    EXPECT_FALSE(d.app.general_settings_form);
    EXPECT_EQ(saved_project().project.name, "Proj");
    EXPECT_EQ(saved_project().project.prefix, "PRO");
}

TEST_F(ProjectSettingsTest, PrefixIsTrimmedAndUpperCased) {
    // The outer spaces are dropped and the rest put in capitals: " ab " becomes AB.
    d.run(msg::ProjectPrefixEdited{" ab "});
    d.run(msg::SaveProjectPrefix{});
    EXPECT_EQ(saved_project().project.prefix, "AB");
    EXPECT_EQ(*d.app.general_settings_form, load_general_settings_form("Proj", "AB"));
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"ID prefix changed to AB"});
}

TEST_F(ProjectSettingsTest, PrefixesThatCannotNameAFileAreRefused) {
    // The prefix begins the names of issue files. A separator would point into another folder, and
    // a leading dot would hide the file. The tab sits between two letters so that trimming the
    // ends cannot remove it.
    const struct {
        const char* name;
        const char* typed;
    } cases[] = {
        {"slash", "a/b"},
        {"backslash", "a\\b"},
        {"leading_dot", ".x"},
        {"control", "a\tb"},
    };
    const auto before = file_text(data / "project.yaml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Toasts add up over the cases, and each case expects exactly one of its own.
        d.app.toasts.clear();
        d.run(msg::ProjectPrefixEdited{c.typed});
        d.run(msg::SaveProjectPrefix{});
        EXPECT_EQ(file_text(data / "project.yaml"), before);
        EXPECT_EQ(d.app.project->project.prefix, "PRO");
        ASSERT_EQ(d.app.toasts.size(), 1u);
        EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
        EXPECT_EQ(d.app.toasts[0].text.rfind("Failed to save project: ", 0), 0u)
            << d.app.toasts[0].text;
    }
}

TEST_F(ProjectSettingsTest, SettingsAreSavedWithTheirNotice) {
    // Each case carries its own test of the stored value, which is applied to the file read back
    // and to the open project. Collapsed runs before expanded, so the second has to turn the value
    // round again.
    const struct {
        const char* name;
        Message message;
        std::string notice;
        std::function<bool(const ProjectSettings&)> stored;
    } cases[] = {
        {"collapsed", msg::SetEpicsExpandedByDefault{false}, "Epics will be collapsed by default",
         [](const ProjectSettings& s) { return !s.epics_expanded_by_default; }},
        {"expanded", msg::SetEpicsExpandedByDefault{true}, "Epics will be expanded by default",
         [](const ProjectSettings& s) { return s.epics_expanded_by_default; }},
        {"view", msg::SetDefaultView{ViewMode::AgentTasks}, "Default view set to Agent Tasks",
         [](const ProjectSettings& s) { return s.default_view_mode == ViewMode::AgentTasks; }},
        {"days", msg::SetShowCompletedDays{14}, "Showing completed items from last 14 days",
         [](const ProjectSettings& s) { return s.show_completed_days == 14; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.app.toasts.clear();
        d.run(c.message);
        EXPECT_TRUE(c.stored(saved_project().settings));
        EXPECT_TRUE(c.stored(d.app.project->settings));
        EXPECT_EQ(toast_texts(), std::vector<std::string>{c.notice});
    }
}

TEST_F(ProjectSettingsTest, AFailedSettingSaveKeepsTheChangeAndSaysWhy) {
    block_project_file();
    d.run(msg::SetShowCompletedDays{3});
    // The new value stays in memory although the save failed. The error toast tells the user that
    // it was not stored.
    EXPECT_EQ(d.app.project->settings.show_completed_days, 3u);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
    EXPECT_EQ(d.app.toasts[0].text.rfind("Failed to save setting: ", 0), 0u);
}

TEST_F(ProjectSettingsTest, ACounterRaisedOnDiskSurvivesARename) {
    // Raises the counter in the file behind the App's back, so the open project still holds the
    // old number. Writing the App's whole copy on rename would lose the 40, so the save has to
    // keep what is on disk and change the name.
    auto on_disk = saved_project();
    on_disk.counters.issue = 40;
    ASSERT_TRUE(save_project_config(data, on_disk));
    d.run(msg::ProjectNameEdited{"Renamed"});
    d.run(msg::SaveProjectName{});
    EXPECT_EQ(saved_project().counters.issue, 40u);
    EXPECT_EQ(saved_project().project.name, "Renamed");
}

TEST_F(ProjectSettingsTest, RemovingAsksThenForgetsTheProjectAndClosesIt) {
    fill_project_state();
    d.run(msg::RemoveProjectRequested{});
    EXPECT_TRUE(d.app.confirm_dialog.visible);
    EXPECT_EQ(d.app.confirm_dialog.title, "Remove Project");
    EXPECT_EQ(d.app.confirm_dialog.message,
              "Remove \"Proj\" from Varnolith?\n\nThe project data will remain on disk.");
    confirm();
    expect_closed();
    // Removing only forgets the project: its files stay, while its list entry and its place as
    // last opened project go.
    EXPECT_TRUE(std::filesystem::exists(data / "project.yaml"));
    EXPECT_FALSE(load_app_data()->last_opened_project);
}

TEST_F(ProjectSettingsTest, DeletingDataRemovesALinkNotItsTarget) {
    const auto target = dir / "elsewhere";
    // The data folder is moved away and a link put where it was. A deletion that followed the link
    // would empty the folder elsewhere. The README beside it shows that the rest of the project
    // folder is left alone.
    std::filesystem::rename(data, target);
    std::filesystem::create_directory_symlink(target, data);
    write_file(project / "README.md", "kept");
    fill_project_state();

    d.run(msg::DeleteProjectDataRequested{});
    EXPECT_EQ(d.app.confirm_dialog.title, "Delete Project Data");
    EXPECT_EQ(d.app.confirm_dialog.required_word, "DELETE");
    EXPECT_EQ(d.app.confirm_dialog.message,
              "This will permanently delete all data for \"Proj\".\n\nType DELETE to confirm.");
    confirm();

    // `symlink_status` looks at the link itself. Plain `exists` would follow it and also report
    // false for a link left behind with no target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data)));
    EXPECT_TRUE(std::filesystem::exists(target / "project.yaml"));
    EXPECT_EQ(file_text(project / "README.md"), "kept");
    expect_closed();
    EXPECT_FALSE(load_app_data()->last_opened_project);
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Project deleted successfully"});
}

TEST_F(ProjectSettingsTest, DeletingDataThatIsAlreadyGoneStillForgetsTheProject) {
    // Data that is already missing counts as deleted. Treating it as an error would leave the user
    // with an entry that could not be got rid of this way.
    std::filesystem::remove_all(data);
    d.run(msg::DeleteProjectDataConfirmed{});
    expect_closed();
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Project deleted successfully"});
}

TEST_F(ProjectSettingsTest, AFailedDeletionKeepsTheProjectOpenAndListed) {
    if (::geteuid() == 0) GTEST_SKIP() << "root deletes regardless of permissions";
    // Without write permission on the folder its entries cannot be unlinked, so the deletion
    // fails. The permission is given back before the checks, because a failing ASSERT would leave
    // the test early and the temporary folder could then not be cleaned up.
    std::filesystem::permissions(data, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    d.run(msg::DeleteProjectDataConfirmed{});
    std::filesystem::permissions(data, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(d.app.project);
    EXPECT_EQ(listed().size(), 2u);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text.rfind("Failed to delete project data: ", 0), 0u);
}

TEST_F(ProjectSettingsTest, TheMissingProjectIsRemovedFromTheList) {
    fill_project_state();
    std::filesystem::remove_all(project);
    // Fills the dialog as a failed load would. The project is also still open here, so removing it
    // from the list has to close it as well.
    project_not_found_dialog(d.app.project_not_found, "Proj", project.string());
    d.run(msg::RemoveMissingProject{});
    EXPECT_FALSE(d.app.project_not_found.visible);
    EXPECT_FALSE(d.app.project_not_found.path);
    expect_closed();
    EXPECT_EQ(toast_texts(), std::vector<std::string>{"Project removed from list"});
    // Only removing or deleting from the settings clears the last opened project.
    EXPECT_EQ(load_app_data()->last_opened_project, project);
}

TEST_F(ProjectSettingsTest, TheNotFoundDialogClosesWithoutAPathDoingNothingElse) {
    project_not_found_dialog(d.app.project_not_found, "Gone", "/nowhere");
    d.run(msg::CloseProjectNotFoundDialog{});
    EXPECT_FALSE(d.app.project_not_found.visible);
    // Closing the dialog has cleared its path, so this has no project to act on. The open project
    // and both list entries must stay.
    d.run(msg::RemoveMissingProject{});
    EXPECT_TRUE(d.app.project);
    EXPECT_EQ(listed().size(), 2u);
}

TEST_F(ProjectSettingsTest, TogglingAGroupTwiceRestoresIt) {
    // The set holds the groups that are expanded, although the message speaks of collapsing. The
    // first toggle takes the entry out and the second puts it back.
    d.app.expanded_list_groups = {"EPIC-1"};
    d.run(msg::ToggleListGroupCollapsed{"EPIC-1"});
    EXPECT_FALSE(d.app.expanded_list_groups.contains("EPIC-1"));
    d.run(msg::ToggleListGroupCollapsed{"EPIC-1"});
    EXPECT_EQ(d.app.expanded_list_groups, (std::unordered_set<std::string>{"EPIC-1"}));
}

TEST_F(ProjectSettingsTest, OpeningTheFolderIsLeftToABlockingTask) {
    // Not run: the test must launch nothing.
    Task task = app_update(d.app, msg::OpenProjectFolder{}, d.clock);
    // Looks at the kind of task without starting it. Launching the opener belongs in a blocking
    // task, so that the update step itself does not wait for it.
    EXPECT_NE(task.as<Task::Blocking>(), nullptr);
    d.app.current_project_index.reset();
    d.app.project.reset();
    EXPECT_TRUE(app_update(d.app, msg::OpenProjectFolder{}, d.clock).is_none());
}

TEST(OpenFolderTask, HandsTheAbsoluteFolderToTheOpenerAsOneArgument) {
    std::vector<std::vector<std::string>> spawned;
    runtime::SyncRunner<Message> runner;
    // The launcher is passed in, so the command is recorded and not started. The relative name
    // contains a space: it must be made absolute against the current folder and stay one argument,
    // giving two in total.
    auto answers = runner.run(tasks::open_folder_task(
        "my project", [&](const std::vector<std::string>& argv) { spawned.push_back(argv); }));
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0],
              (std::vector<std::string>{
                  "xdg-open", (std::filesystem::current_path() / "my project").string()}));
    ASSERT_EQ(answers.size(), 1u);
    // The task still answers with one message, and Ignored is the one expected here.
    EXPECT_NE(answers[0].get_if<msg::Ignored>(), nullptr);
}

}  // namespace
}  // namespace varnolith::test
