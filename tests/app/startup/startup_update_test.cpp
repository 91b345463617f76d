#include "app/startup/startup_update.hpp"

#include <gtest/gtest.h>

#include "app/message/project_opening.hpp"
#include "app/runtime/sync_runner.hpp"
#include "app/state/app.hpp"
#include "app/tasks/project_tasks.hpp"
#include "storage/app_data_store.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;

// Two projects; the application data names "Last" as the one opened last, in the light theme.
struct Home : ::testing::Test {
    Home() {
        EXPECT_TRUE(create_project(last, "Last", "LA", ViewMode::List));
        EXPECT_TRUE(create_project(other, "Other", "OT", ViewMode::List));
        AppDataFile file;
        file.projects = {ProjectEntry{last.string(), "Last"}};
        file.last_opened_project = last;
        file.theme = ThemeMode::Light;
        file.onboarding.wizard_completed = true;
        EXPECT_TRUE(save_app_data(file));
    }

    // Start-up to its end, every task run in place; notes the folder of every project load.
    App start(StartupChoices choices) {
        App app = initial_app();
        loaded.clear();
        auto update = [this, inner = startup_update(std::move(choices), marks)](App& a, Message m) {
            if (const auto* load = m.get_if<msg::ProjectLoaded>()) loaded.push_back(load->path);
            return inner(a, std::move(m));
        };
        runtime::SyncRunner<Message> runner;
        for (Message& m : runner.run(tasks::load_app_data_task()))
            runner.run_until_idle(app, std::move(m), update);
        return app;
    }

    test::TempDir dir;
    fs::path last = dir / "last";
    fs::path other = dir / "other";
    StartupMarks marks{false};
    std::vector<fs::path> loaded;
};

TEST_F(Home, TheChosenProjectOpensInPlaceOfTheLastOne) {
    const struct {
        const char* name;
        std::optional<fs::path> chosen;
        const char* opened;
        fs::path folder;
    } cases[] = {
        {"last_reopened", std::nullopt, "Last", last},
        {"chosen_instead", other, "Other", other},
        {"chosen_is_the_last", last, "Last", last},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const App app = start({.project = c.chosen, .theme = std::nullopt});
        ASSERT_TRUE(app.project);
        EXPECT_EQ(app.project->project.name, c.opened);
        EXPECT_FALSE(app.project_loading);
        EXPECT_EQ(loaded, std::vector{c.folder});  // the last project is never loaded too
    }
    // Opened as the folder picker's answer would: it joins the known projects.
    EXPECT_TRUE(find_project_index(load_recent_projects().value(), other));
}

TEST_F(Home, AFolderWithoutAProjectOpensNothingAndSaysSo) {
    fs::create_directories(dir / "plain");
    const App app = start({.project = dir / "plain", .theme = std::nullopt});
    EXPECT_FALSE(app.project);
    ASSERT_EQ(app.toasts.size(), 1u);
    EXPECT_EQ(app.toasts[0].level, ToastLevel::Error);
}

// The application data arrives again after a project opened; the chosen theme outlasts it.
TEST_F(Home, TheChosenThemeOutlastsEveryReloadOfTheApplicationData) {
    const App dark = start({.project = other, .theme = ThemeMode::Dark});
    ASSERT_TRUE(dark.project);
    EXPECT_EQ(dark.theme, ThemeMode::Dark);
    EXPECT_EQ(load_app_data().value().theme, ThemeMode::Light);  // not saved

    EXPECT_EQ(start({}).theme, ThemeMode::Light);
}

}  // namespace
}  // namespace varnolith
