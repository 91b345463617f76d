/*
 * Checks which folder the app's state asks to have watched, for the open project and for the agent
 * tasks view. The project tests work on real folders made by a shared helper, because the answer
 * depends on whether the hidden folder exists. The agent tasks test passes the home lookup in as a
 * lambda, so it can choose the result and count the calls.
 */
#include "app/subscriptions/watched_folders.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "app/state/app.hpp"
#include "app/subscriptions/file_watchers.hpp"
#include "watcher/temp_folder.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// Projects whose hidden folders exist, except `gone`'s.
class Projects {
public:
    // create_directories makes the project folder along with the hidden one. For `gone` just the
    // outer folder is made, so its row tests a missing hidden folder and not a missing project.
    Projects() {
        for (const char* name : {"shop", "cafe", "new"})
            fs::create_directories(path(name) / ".varnolith");
        fs::create_directories(path("gone"));
    }
    fs::path path(const char* name) const { return temp_.path() / name; }
    fs::path hidden(const char* name) const { return path(name) / ".varnolith"; }

    // The path and the index are set independently, so a test can make them disagree: the path of
    // cafe with index 0, which is shop in the list. The project "new" is on disk but not in this
    // list.
    App app_with_open_project(std::optional<fs::path> project,
                              std::optional<std::size_t> index) const {
        App app = initial_app();
        app.projects = {ProjectEntry{path("shop").string(), "Shop"},
                        ProjectEntry{path("cafe").string(), "Cafe"}};
        app.current_project_index = index;
        if (project) {
            app.project = ProjectFile{};
            app.project_path = std::move(project);
        }
        return app;
    }

private:
    test::TempFolder temp_;
};

TEST(WatchedProjectFolder, IsTheOpenProjectsHiddenFolder) {
    const Projects p;
    const struct {
        const char* name;
        std::optional<fs::path> path;
        std::optional<std::size_t> index;
        std::optional<fs::path> folder;
    } cases[] = {
        {"no_project", std::nullopt, std::nullopt, std::nullopt},
        {"known", p.path("shop"), 0, p.hidden("shop")},
        // A stale index never redirects the watcher to another project.
        {"stale_index", p.path("cafe"), 0, p.hidden("cafe")},
        {"not_listed", p.path("new"), std::nullopt, p.hidden("new")},
        // Deleted or moved away: no watcher until it is back, when a new one starts.
        {"hidden_folder_missing", p.path("gone"), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(watched_project_folder(p.app_with_open_project(c.path, c.index)), c.folder);
    }
}

TEST(WatchedProjectFolder, OpeningAnotherProjectChangesTheWatcher) {
    const Projects p;
    App app = p.app_with_open_project(p.path("shop"), 0);
    // Captures `app` by reference, so each call sees the project path of that moment. The folder
    // is dereferenced unchecked, so the open project must have its hidden folder, as shop and cafe
    // do.
    const auto identity = [&] {
        return project_file_watcher(*watched_project_folder(app), [](FileChange c) { return c; })
            .identity();
    };
    const std::string shop = identity();
    app.project_path = p.path("cafe");
    // The identity contains the folder's path, so two projects can never share one. That
    // difference is what tells one project's watcher from another's.
    EXPECT_NE(identity(), shop);
    EXPECT_EQ(identity(), "file-watcher-" + p.hidden("cafe").string());
}

// Existence decides, not the kind of file: the plain_file row expects its path back although it is
// no folder, while a path with nothing behind it gives none.
TEST(WatchedAgentTasksFolder, OnlyWhileTheViewIsShownAndTheFolderExists) {
    test::TempFolder temp;
    const fs::path tasks = temp.path() / "tasks";
    const fs::path plain_file = temp.path() / "tasks_file";
    fs::create_directories(tasks);
    test::write_file(plain_file);
    const struct {
        const char* name;
        ActiveView main;
        bool split;
        ActiveView second;
        std::optional<fs::path> folder;  // what the home lookup gives
        bool shown;                      // the lookup is asked only then
        bool watched;
    } cases[] = {
        {"main_view", ActiveView::AgentTasks, false, ActiveView::List, tasks, true, true},
        {"second_pane", ActiveView::List, true, ActiveView::AgentTasks, tasks, true, true},
        {"second_pane_without_split", ActiveView::List, false, ActiveView::AgentTasks, tasks, false,
         false},
        {"other_view", ActiveView::Board, true, ActiveView::List, tasks, false, false},
        {"no_home_folder", ActiveView::AgentTasks, false, ActiveView::List, std::nullopt, true,
         false},
        {"folder_missing", ActiveView::AgentTasks, false, ActiveView::List, temp.path() / "none",
         true, false},
        {"plain_file", ActiveView::AgentTasks, false, ActiveView::List, plain_file, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = initial_app();
        app.active_view = c.main;
        app.split_screen_enabled = c.split;
        app.split_view = c.second;
        // Starts at zero for each row, so the count below belongs to a single call.
        int lookups = 0;
        const auto found = watched_agent_tasks_folder(app, [&] {
            ++lookups;
            return c.folder;
        });
        // When watched, the answer must be the very path the lookup gave.
        EXPECT_EQ(found, c.watched ? c.folder : std::nullopt);
        // A hidden view must not trigger the lookup at all. In second_pane_without_split the
        // second pane is set to AgentTasks, but with the split off the count stays 0; in
        // no_home_folder the view is shown, so the lookup runs once and finds nothing.
        EXPECT_EQ(lookups, c.shown ? 1 : 0);
    }
}

}  // namespace
}  // namespace varnolith
