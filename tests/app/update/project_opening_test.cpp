/*
 * Drives start-up and the ways of opening a project through the application's update step, using
 * real project folders and application data on disk, then checks the App state and the files left
 * behind. The Driver holds an App and a clock: `run` takes a message and `run_task` a task, and
 * both carry the follow-up work through to its end. A bare `app_update` call applies one message
 * and hands back the task without running it, which lets a test check that no work was asked for,
 * or hold a load back. Where a test needs saved application data, it writes that first, because
 * the load task reads what is on disk when it runs.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

#include "app/message/new_project.hpp"
#include "app/message/project_opening.hpp"
#include "app/state/app.hpp"
#include "app/subscriptions/watched_folders.hpp"
#include "app/tasks/project_tasks.hpp"
#include "storage/app_data_store.hpp"
#include "storage/document_files.hpp"
#include "storage/project_config.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

// The prefix is fixed to PQ, which is why the tests below write files such as PQ-1.yaml and
// PQ-E1.yaml. EXPECT is used because ASSERT cannot appear in a function that returns a value, so a
// failed creation is recorded and the path is still returned.
std::filesystem::path make_project(const std::filesystem::path& folder, std::string_view name,
                                   ViewMode view = ViewMode::List) {
    EXPECT_TRUE(create_project(folder, name, "PQ", view));
    return folder;
}

// The parent folders come first because ofstream does not create them. The stream is a temporary,
// so the text is flushed and the file closed when the statement ends, before the caller loads it.
void write_file(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Starts from a fresh AppDataFile, so whatever is not passed in has its default value. The wizard
// counts as completed unless a test says otherwise, which keeps it out of tests about projects. A
// failed ASSERT here leaves only this helper, not the calling test.
void write_app_data(std::vector<ProjectEntry> projects,
                    std::optional<std::filesystem::path> last_opened = std::nullopt,
                    bool wizard_completed = true) {
    AppDataFile file;
    file.projects = std::move(projects);
    file.last_opened_project = std::move(last_opened);
    file.onboarding.wizard_completed = wizard_completed;
    ASSERT_TRUE(save_app_data(file));
}

// GoogleTest builds a new fixture for each test, so folder and App start fresh. Members are
// destroyed in reverse order: the driver goes before the folder it works in.
struct StartUp : ::testing::Test {
    TempDir dir;
    Driver d;
};

TEST_F(StartUp, FirstRunOpensTheWizardAndACompletedWizardNeverDoes) {
    // No application data has been written yet, so this load takes the first-run path and fills
    // the wizard with its defaults.
    d.run_task(tasks::load_app_data_task());
    ASSERT_TRUE(d.app.onboarding_wizard);
    const WizardState& wizard = *d.app.onboarding_wizard;
    EXPECT_EQ(wizard.step, 1);
    EXPECT_EQ(wizard.theme, ThemeMode::Light);
    EXPECT_EQ(wizard.archive_mode, ArchiveMode::Manual);
    EXPECT_EQ(wizard.archive_days, 14u);
    EXPECT_TRUE(wizard.use_default_assignees);
    EXPECT_TRUE(wizard.use_default_labels);
    EXPECT_TRUE(wizard.use_gitignore);
    EXPECT_FALSE(d.app.project);

    // A second driver is needed because the first App already has its wizard open. The two share
    // the data on disk but no state in memory.
    Driver again;
    write_app_data({}, std::nullopt, /*wizard_completed=*/true);
    again.run_task(tasks::load_app_data_task());
    EXPECT_FALSE(again.app.onboarding_wizard);
}

// The checklist has four steps and a dismissed flag. None or two of the steps done still shows it,
// all four hide it, and dismissing hides it even with no step done.
TEST_F(StartUp, ChecklistShownOnlyWhileUnfinishedAndNotDismissed) {
    struct Case {
        GettingStartedState checklist;
        bool shown;
    } cases[] = {
        {{}, true},
        {{.created_project = true, .created_task = true}, true},
        {{.created_project = true,
          .created_task = true,
          .visited_board = true,
          .visited_settings = true},
         false},
        {{.dismissed = true}, false},
    };
    for (const Case& c : cases) {
        AppDataFile file;
        file.onboarding.wizard_completed = true;
        file.onboarding.getting_started = c.checklist;
        // A new App for each case keeps a checklist shown by one case from being mistaken for the
        // result of the next. The message is built by hand, so nothing is read from disk.
        App app;
        app_update(app, msg::AppDataLoaded{std::make_shared<const AppDataFile>(file)});
        EXPECT_EQ(app.getting_started.has_value(), c.shown);
        if (c.shown) {
            EXPECT_EQ(*app.getting_started, c.checklist);
        }
    }
}

TEST_F(StartUp, UnreadableAppDataKeepsTheInitialState) {
    App app;
    // A read error must not be treated like a first run: the wizard stays closed and no follow-up
    // task is returned, so the toast is the visible outcome.
    EXPECT_TRUE(app_update(app, msg::AppDataLoaded{Unexpected{std::string("bad")}}).is_none());
    ASSERT_EQ(app.toasts.size(), 1u);
    EXPECT_EQ(app.toasts[0].text, "Failed to load app data: bad");
    EXPECT_FALSE(app.onboarding_wizard);
    EXPECT_TRUE(app.projects.empty());
}

TEST_F(StartUp, TheLastProjectReopensOnTheDashboard) {
    const auto alpha = make_project(dir / "alpha", "Alpha", ViewMode::Board);
    const auto beta = make_project(dir / "beta", "Beta");
    // Alpha is deliberately the second entry, so index 1 proves that the project was looked up by
    // its path and not taken from the front of the list. Its Board view differs from the
    // dashboard, so a wrong switch of view would show.
    write_app_data({{beta, "Beta"}, {alpha, "Alpha"}}, alpha);

    d.run_task(tasks::load_app_data_task());
    ASSERT_TRUE(d.app.project);
    EXPECT_EQ(d.app.project->project.name, "Alpha");
    EXPECT_EQ(d.app.project_path, alpha);
    EXPECT_EQ(d.app.current_project_index, 1u);
    EXPECT_EQ(d.app.active_view, ActiveView::Dashboard);  // the start-up keeps the view
    // The request to keep the view must be gone once the start-up load has finished, since later
    // openings from the dashboard do switch the view.
    EXPECT_FALSE(d.app.keep_view_on_load);
    EXPECT_FALSE(d.app.project_loading);
    ASSERT_EQ(d.app.channels.size(), 1u);
    EXPECT_EQ(load_app_data()->last_opened_project, alpha);
    EXPECT_TRUE(d.app.toasts.empty());
    // Every known project was summarised for the dashboard, and the opened one's terminal list
    // was read.
    EXPECT_FALSE(d.app.dashboard_loading);
    EXPECT_EQ(d.app.dashboard_stats.size(), 2u);
    EXPECT_TRUE(d.app.dashboard_refreshed_at);
    EXPECT_TRUE(d.app.project_terminals.contains(alpha));
}

TEST_F(StartUp, ALastProjectThatIsGoneIsNotReopened) {
    // The folder is listed and named as last opened but never created. Start-up passes over it
    // quietly, while choosing a missing project by hand raises the dialog, as
    // AMissingProjectRaisesProjectNotFound shows.
    write_app_data({{dir / "gone", "Gone"}}, dir / "gone");
    d.run_task(tasks::load_app_data_task());
    EXPECT_FALSE(d.app.project);
    EXPECT_FALSE(d.app.project_loading);
    EXPECT_FALSE(d.app.project_not_found.visible);
}

// Adds nothing to StartUp but gives these tests a suite name of their own. Several of them fill
// `d.app.projects` directly, as they need no application data on disk beforehand.
struct Opening : StartUp {};

TEST_F(Opening, AMissingProjectRaisesProjectNotFound) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    // Index 1 is the entry whose folder does not exist. The healthy one in front of it would be
    // named in the dialog if the wrong entry were used.
    d.app.projects = {ProjectEntry{alpha, "Alpha"}, ProjectEntry{dir / "gone", "Gone"}};
    d.run(msg::OpenRecentProject{1});
    EXPECT_FALSE(d.app.project_loading);
    EXPECT_FALSE(d.app.project);
    const ProjectNotFoundDialog& dialog = d.app.project_not_found;
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.title, "Project Not Found");
    EXPECT_EQ(dialog.message,
              "The project \"Gone\" could not be loaded.\n\nThe project folder or data may have "
              "been moved or deleted.");
    EXPECT_EQ(dialog.path, (dir / "gone").string());
}

// The application data reloaded while another project loads points the index back at the open
// project; the failed load must still name the project that failed, not the healthy one.
TEST_F(Opening, AFailedLoadNamesItsOwnProjectWhateverArrivedMeanwhile) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    write_app_data({{alpha, "Alpha"}, {dir / "gone", "Gone"}});
    d.run_task(tasks::load_app_data_task());
    d.run(msg::OpenRecentProject{0});
    ASSERT_EQ(d.app.project_path, alpha);

    // The load is held back here. The application data reload runs to its end first, and only then
    // is the load moved into `run_task`. Using `d.run` would finish the load before the reload and
    // never produce the overlap. By the time the load fails, the current index means Alpha, so the
    // name and path must come from the load itself.
    Task load = app_update(d.app, msg::OpenRecentProject{1}, d.clock);
    d.run_task(tasks::load_app_data_task());
    d.run_task(std::move(load));

    const ProjectNotFoundDialog& dialog = d.app.project_not_found;
    ASSERT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.message,
              "The project \"Gone\" could not be loaded.\n\nThe project folder or data may have "
              "been moved or deleted.");
    EXPECT_EQ(dialog.path, (dir / "gone").string());
    EXPECT_EQ(d.app.project_path, alpha);  // the open project stays
}

TEST_F(Opening, ABrokenProjectFileIsANotificationNotProjectNotFound) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    // The file exists but its YAML sequence is never closed. The project is therefore found but
    // unreadable, and telling the user that it was moved or deleted would be wrong.
    write_file(alpha / ".varnolith" / "project.yaml", "project: [");
    d.app.projects = {ProjectEntry{alpha, "Alpha"}};
    d.run(msg::OpenRecentProject{0});
    EXPECT_FALSE(d.app.project_not_found.visible);
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].level, ToastLevel::Error);
    EXPECT_FALSE(d.app.project);
}

TEST_F(Opening, AnIndexPastTheListOnlyClosesTheMenus) {
    // Both menus start open so that their closing can be seen. The project list is empty here, so
    // index 3 lies past its end and no load may be started.
    d.app.project_menu_open = d.app.channel_menu_open = true;
    EXPECT_TRUE(app_update(d.app, msg::OpenRecentProject{3}).is_none());
    EXPECT_FALSE(d.app.project_menu_open);
    EXPECT_FALSE(d.app.channel_menu_open);
    EXPECT_FALSE(d.app.project_loading);
}

TEST_F(Opening, TheViewFollowsTheProjectOnlyFromTheDashboard) {
    // A Flow project opened from the dashboard, where a new App starts, switches to Flows. The
    // same project opened while the Board is showing leaves the Board in place.
    const auto alpha = make_project(dir / "alpha", "Alpha", ViewMode::Flow);
    d.app.projects = {ProjectEntry{alpha, "Alpha"}};
    d.run(msg::OpenRecentProject{0});
    EXPECT_EQ(d.app.active_view, ActiveView::Flows);

    // The first App has already left the dashboard and has a project open, so the second half
    // needs a new one.
    Driver board;
    board.app.projects = d.app.projects;
    board.app.active_view = ActiveView::Board;
    board.run(msg::OpenRecentProject{0});
    EXPECT_EQ(board.app.active_view, ActiveView::Board);
}

TEST_F(Opening, InstallingTakesTheSavedChoicesAndExpandsEpicGroups) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    // The saved choices are put into the project's own configuration before it is opened, so the
    // values checked below can only have come from the file.
    auto config = load_project_config(alpha / ".varnolith");
    ASSERT_TRUE(config);
    config->settings.saved_group_by = GroupBy::Status;
    config->settings.saved_completion_filter = CompletionFilter::All;
    config->settings.saved_label_filters = {"bug"};
    ASSERT_TRUE(save_project_config(alpha / ".varnolith", *config));
    write_file(alpha / ".varnolith/default/epics/PQ-E1.yaml",
               "epic:\n  id: PQ-E1\n  title: First\n  timestamps:\n"
               "    created_at: 2024-01-15T10:30:00Z\n    updated_at: 2024-01-15T10:30:00Z\n");
    // This issue names an epic that has no file. Its group must be expanded as well, or the issue
    // would sit hidden in a collapsed group.
    write_file(alpha / ".varnolith/default/issues/PQ-1.yaml",
               "issue:\n  id: PQ-1\n  title: Lost\n  relationships:\n    epic_id: PQ-E404\n"
               "  timestamps:\n    created_at: 2024-01-15T10:30:00Z\n"
               "    updated_at: 2024-01-15T10:30:00Z\n");

    // These leftovers stand for the state of an earlier project. Starting from non-empty values
    // shows that opening replaces them.
    d.app.file_filter = "old";
    d.app.notes_filter = "old";
    d.app.expanded_list_groups = {"stale"};
    d.app.global_labels = {Label{"bug", "Bug", "#FF0000", std::nullopt}};  // inherited
    d.run(msg::OpenProjectPath{alpha});
    EXPECT_EQ(d.app.group_by, GroupBy::Status);
    EXPECT_EQ(d.app.completion_filter, CompletionFilter::All);
    EXPECT_EQ(d.app.label_filters, std::vector<std::string>{"bug"});
    ASSERT_EQ(d.app.issues.size(), 1u);
    // PQ-E1 comes from the epic file and PQ-E404 from the issue's reference alone. The stale entry
    // must be gone, because the set is rebuilt and not added to.
    EXPECT_EQ(d.app.expanded_list_groups,
              (std::unordered_set<std::string>{"PQ-E1", "PQ-E404", ""}));
    EXPECT_TRUE(d.app.file_filter.empty());
    EXPECT_TRUE(d.app.notes_filter.empty());
}

TEST_F(Opening, InvalidFilesAreListedAndMigratedOnesLoad) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    const auto issues = alpha / ".varnolith/default/issues";
    // Here `additional_details` is plain text, a form that is migrated on load. The issue must
    // appear in the list, and a .bak file must be left beside it.
    write_file(issues / "PQ-1.yaml",
               "issue:\n  id: PQ-1\n  title: Old style\n  timestamps:\n"
               "    created_at: 2024-01-15T10:30:00Z\n    updated_at: 2024-01-15T10:30:00Z\n"
               "  additional_details: plain text from an older version\n");
    write_file(issues / "PQ-2.yaml", "issue: [unclosed\n");
    // An editor still pointing at some earlier file must be closed by the load, even though the
    // list of invalid files itself opens.
    d.app.invalid_file_editor.open_path = issues / "stale.yaml";
    d.run(msg::OpenProjectPath{alpha});

    ASSERT_EQ(d.app.issues.size(), 1u);
    EXPECT_EQ(d.app.issues[0].id, "PQ-1");
    EXPECT_TRUE(std::filesystem::exists(issues / "PQ-1.yaml.bak"));
    ASSERT_EQ(d.app.invalid_files.size(), 1u);
    EXPECT_EQ(d.app.invalid_files[0].path, issues / "PQ-2.yaml");
    EXPECT_TRUE(d.app.invalid_files_open);
    EXPECT_FALSE(d.app.invalid_file_editor.open_path);
}

TEST_F(Opening, TheIndexFollowsTheOpenProjectWhenTheListIsReloaded) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    const auto beta = make_project(dir / "beta", "Beta");
    write_app_data({{alpha, "Alpha"}});
    d.run_task(tasks::load_app_data_task());
    d.run(msg::OpenRecentProject{0});
    EXPECT_EQ(d.app.current_project_index, 0u);

    // Beta is not known yet: until the reload lists it, no entry names it.
    d.app.projects.push_back(ProjectEntry{dir / "other", "Other"});
    // Applies a finished load directly and drops the returned task, so Beta is open but not
    // registered. The list holds Alpha and Other at this point, neither matches Beta's path, and
    // the index must be empty instead of staying at 0.
    app_update(d.app, tasks::project_loaded_message(beta, load_project_data(beta)), d.clock);
    EXPECT_EQ(d.app.project_path, beta);
    EXPECT_FALSE(d.app.current_project_index);
    // Opening it registers it, and the reload names it.
    d.run(msg::OpenProjectPath{beta});
    EXPECT_EQ(d.app.project_path, beta);
    // The reload replaces the list with what is on disk. Other existed only in memory and
    // disappears, leaving Alpha at 0 and Beta at 1.
    ASSERT_EQ(d.app.projects.size(), 2u);
    EXPECT_EQ(d.app.current_project_index, 1u);
}

TEST_F(Opening, ASecondProjectMovesTheWatcher) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    const auto beta = make_project(dir / "beta", "Beta");
    // The watched folder is worked out from the App, so with no project open there is nothing to
    // watch.
    EXPECT_FALSE(watched_project_folder(d.app));
    d.run(msg::OpenProjectPath{alpha});
    EXPECT_EQ(watched_project_folder(d.app), alpha / ".varnolith");
    d.run(msg::OpenProjectPath{beta});
    EXPECT_EQ(watched_project_folder(d.app), beta / ".varnolith");
}

TEST_F(Opening, PickedFoldersOpenOnlyProjects) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    std::filesystem::create_directories(dir / "plain");
    // Answers the folder dialog in place of a user. The plain folder exists but holds no project,
    // so it must be refused with a notice and not turned into one.
    d.runner.answer_dialogs([&](const runtime::DialogRequest&) {
        return std::vector<std::filesystem::path>{dir / "plain"};
    });
    d.run(msg::OpenExistingProject{});
    ASSERT_EQ(d.app.toasts.size(), 1u);
    EXPECT_EQ(d.app.toasts[0].text,
              "No Varnolith project found in selected folder. Use 'Create New Project' to set one "
              "up.");
    EXPECT_FALSE(d.app.project_loading);

    // A picker that returns no folder asks for no work. The next line delivers a picked project
    // folder directly, without going through the dialog.
    EXPECT_TRUE(app_update(d.app, msg::ExistingFolderPicked{std::nullopt}).is_none());
    d.run(msg::ExistingFolderPicked{alpha});
    ASSERT_TRUE(d.app.project);
    ASSERT_EQ(d.app.projects.size(), 1u);  // registered as known
    EXPECT_EQ(d.app.current_project_index, 0u);
}

// Saves killed half-way leave their temporary files; each way of opening a project removes the
// old ones and leaves those a running save may still own.
TEST_F(Opening, OpeningSweepsStaleTemporaryFiles) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    write_app_data({{alpha, "Alpha"}});
    d.run_task(tasks::load_app_data_task());
    const auto stale =
        alpha / ".varnolith" / "default" / "issues" / ".PQ-1.yaml.vn-tmp-00000000aaaaaaaa";
    const auto fresh = alpha / ".varnolith" / ".project.yaml.vn-tmp-00000000bbbbbbbb";
    // Ages are counted back from the driver's clock, not the system's, because the test controls
    // that one. The times are set after writing, since writing would set them to the present
    // again.
    const auto set_age = [&](const std::filesystem::path& file, std::int64_t age) {
        write_file(file, "partial");
        const std::int64_t at = d.clock.now().seconds - age;
        const timespec times[2] = {{at, 0}, {at, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    const struct {
        const char* name;
        Message open;
    } cases[] = {
        {"recent", Message{msg::OpenRecentProject{0}}},
        {"path", Message{msg::OpenProjectPath{alpha}}},
        {"picked", Message{msg::ExistingFolderPicked{alpha}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stale file has to be created anew for each case because the case before removed it.
        // It is 7200 seconds old and the fresh one 60, so the age limit must lie between the two.
        // From the second case on the project is already open, so opening it again must sweep too.
        set_age(stale, 2 * 3600);
        set_age(fresh, 60);
        d.run(Message(c.open));
        ASSERT_TRUE(d.app.project);
        EXPECT_FALSE(std::filesystem::exists(stale));
        EXPECT_TRUE(std::filesystem::exists(fresh));
    }
}

TEST_F(Opening, APlainFolderBecomesAProject) {
    std::filesystem::create_directories(dir / "research");
    // Unlike the picker for existing projects, this message sets up a project in a plain folder.
    // The name is the folder's name and the prefix its first three letters in capitals: research
    // gives RES.
    d.run(msg::OpenProjectPath{dir / "research"});
    ASSERT_TRUE(d.app.project);
    EXPECT_EQ(d.app.project->project.name, "research");
    EXPECT_EQ(d.app.project->project.prefix, "RES");
    EXPECT_TRUE(app_update(d.app, msg::OpenProjectPath{std::nullopt}).is_none());
}

TEST_F(Opening, AProjectCreatedFromTheDialogIsOpenedAndListed) {
    std::filesystem::create_directories(dir / "shop");
    d.run(msg::OpenNewProjectForm{});
    // Delivers the folder as a finished picker would. No prefix is entered in the steps that
    // follow, so it is derived from the name: Shop gives SHO.
    d.run(msg::NewProjectFolderPicked{dir / "shop"});
    d.run(msg::NewProjectNameChanged{"Shop"});
    d.run(msg::NewProjectDefaultViewSelected{ViewMode::Board});
    d.run(msg::CreateProject{});

    ASSERT_TRUE(d.app.project);
    EXPECT_EQ(d.app.project->project.prefix, "SHO");
    EXPECT_EQ(d.app.project_path, dir / "shop");
    EXPECT_EQ(d.app.active_view, ActiveView::Board);
    ASSERT_EQ(d.app.projects.size(), 1u);
    EXPECT_EQ(d.app.current_project_index, 0u);
    EXPECT_EQ(d.app.labels, d.app.global_labels);  // a new project inherits the global lists
    EXPECT_FALSE(d.app.project_loading);
}

TEST_F(Opening, SmallPreferencesAndResults) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    d.run(msg::OpenProjectPath{alpha});
    d.run(msg::SortPreferenceChanged{BacklogSortBy::Title});
    EXPECT_EQ(load_project_config(alpha / ".varnolith")->settings.backlog_sort_by,
              BacklogSortBy::Title);

    d.run(msg::ThemeSelected{ThemeMode::Dark});
    EXPECT_EQ(d.app.theme, ThemeMode::Dark);
    EXPECT_EQ(load_app_data()->theme, ThemeMode::Dark);

    d.app.project_menu_open = true;
    d.run(msg::ShowNewProjectDialog{});
    EXPECT_TRUE(d.app.new_project_open);
    EXPECT_FALSE(d.app.project_menu_open);

    // This result carries a text when registering failed. The last opened project's result without
    // one, below, means success and must lead to no further work.
    d.run(msg::ProjectRegistered{std::string("disk full")});
    EXPECT_EQ(d.app.toasts.back().text, "Failed to register project: disk full");
    EXPECT_TRUE(app_update(d.app, msg::LastOpenedSaved{std::nullopt}).is_none());
}

TEST_F(Opening, ASortPreferenceThatCannotBeSavedIsReported) {
    const auto alpha = make_project(dir / "alpha", "Alpha");
    d.run(msg::OpenProjectPath{alpha});
    const auto file = alpha / ".varnolith" / "project.yaml";
    // The file has to go first, as a folder cannot be created over it. A folder in its place makes
    // the save fail even for root, which missing write permission would not.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // nothing can be written there now
    d.run(msg::SortPreferenceChanged{BacklogSortBy::Epic});
    ASSERT_FALSE(d.app.toasts.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The reason after the prefix is left open.
    EXPECT_EQ(d.app.toasts.back().text.rfind("Failed to save sort preference: ", 0), 0u);
}

}  // namespace
}  // namespace varnolith::test
