/*
 * Follows the dashboard from loading project summaries to closing it or opening a project from it.
 * Opening or refreshing starts a numbered load with one task per list entry, and each task answers
 * with a DashboardProjectLoaded message. An answer counts only if its number equals
 * dashboard_generation, and loading ends once each distinct path has answered, which also sets the
 * refresh time. Some tests let Driver run the tasks on temporary folders; others call app_update
 * themselves to see the state between two answers.
 */
#include <gtest/gtest.h>

#include "app/message/dashboard.hpp"
#include "app/message/global_settings.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "app/tasks/project_tasks.hpp"
#include "file_helpers.hpp"
#include "storage/app_data_store.hpp"
#include "storage/project_creation.hpp"
#include "temp_dir.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

namespace fs = std::filesystem;

// A project whose one channel holds one finished and one open issue.
fs::path summary_project(const TempDir& dir, std::string_view folder, std::string_view name) {
    const fs::path project = dir / folder;
    write_file(project / ".varnolith/project.yaml",
               "project:\n  id: x\n  name: \"" + std::string(name) + "\"\n");
    // The channel's id is main but its alias is default, and the issues below lie in the folder
    // named after the alias.
    write_file(
        project / ".varnolith/channels.yaml",
        "channels:\n- {id: main, name: Main, alias: default, colour: '#61AFEF', order: 0}\n");
    write_file(project / ".varnolith/default/issues/X-1.yaml",
               "issue:\n  workflow:\n    status: done\n");
    write_file(project / ".varnolith/default/issues/X-2.yaml",
               "issue:\n  workflow:\n    status: todo\n");
    return project;
}

// An answer of the load numbered `generation`; 0 is the number before any load has started.
Message loaded(fs::path path, std::string name, std::uint64_t generation = 0) {
    ProjectSummary summary;
    summary.name = std::move(name);
    // Copied here, not moved, because the message below still needs the path as the key of its
    // answer.
    summary.path = path;
    // The summary is shared and constant, so copying the message copies a pointer and not the
    // counts.
    return msg::DashboardProjectLoaded{
        std::move(path), std::make_shared<const ProjectSummary>(std::move(summary)), generation};
}

// A failure travels in the same message type with the error text in place of the summary, so it
// counts as an answer just as a success does.
Message failed(fs::path path, std::string text, std::uint64_t generation = 0) {
    return msg::DashboardProjectLoaded{std::move(path), Unexpected{std::move(text)}, generation};
}

TEST(DashboardUpdate, OpeningSummarisesEveryKnownProjectAndRecordsTheMissingOne) {
    TempDir dir;
    const auto alpha = summary_project(dir, "alpha", "Alpha");
    const auto beta = summary_project(dir, "beta", "Beta");
    const auto missing = dir / "missing";
    Driver d;
    // The missing folder stands between two good ones, so its failure must not keep the project
    // after it from being read.
    d.app.projects = {{alpha, "Alpha"}, {missing, "Missing"}, {beta, "Beta"}};
    d.app.active_view = ActiveView::Board;
    // Sets the driver's clock before the load, so the refresh time can be compared exactly.
    d.at(1'700'000'500);

    d.run(msg::OpenDashboard{});

    EXPECT_EQ(d.app.active_view, ActiveView::Dashboard);
    EXPECT_EQ(d.app.view_before_dashboard, ActiveView::Board);
    ASSERT_EQ(d.app.dashboard_stats.size(), 2u);
    EXPECT_EQ(d.app.dashboard_stats.at(alpha).name, "Alpha");
    EXPECT_EQ(d.app.dashboard_stats.at(alpha).total_items, 2u);
    EXPECT_EQ(d.app.dashboard_stats.at(alpha).completed, 1u);
    EXPECT_EQ(d.app.dashboard_stats.at(beta).name, "Beta");
    EXPECT_EQ(
        d.app.dashboard_errors,
        (std::unordered_map<fs::path, std::string>{{missing, "No .varnolith directory found"}}));
    EXPECT_FALSE(d.app.dashboard_loading);
    EXPECT_EQ(d.app.dashboard_refreshed_at, (Timestamp{1'700'000'500, 0}));
}

TEST(DashboardUpdate, LoadingEndsOnlyWhenEveryProjectHasAnswered) {
    App app;
    app.projects = {{"/p/one", "One"}, {"/p/two", "Two"}};
    ManualWallClock clock{Timestamp{1'700'000'000, 0}};

    // One step at a time: the driver would run both tasks to the end and hide the state in which
    // one answer is still due.
    Task task = app_update(app, msg::OpenDashboard{}, clock);
    ASSERT_NE(task.as<Task::Batch>(), nullptr);
    EXPECT_EQ(task.as<Task::Batch>()->tasks.size(), 2u);
    EXPECT_TRUE(app.dashboard_loading);

    // Read after opening, because opening gives the load its new number. Answers built with the
    // earlier number would be ignored.
    const std::uint64_t generation = app.dashboard_generation;
    // A failed project is also an answer, so one of two is now in. Loading goes on and the refresh
    // time stays unset.
    EXPECT_TRUE(app_update(app, failed("/p/one", "boom", generation), clock).is_none());
    EXPECT_TRUE(app.dashboard_loading);
    EXPECT_FALSE(app.dashboard_refreshed_at);

    // The clock moves between the two answers, so the expected 42 seconds show that the time is
    // taken at the last answer and not at opening.
    clock.set(Timestamp{1'700'000'042, 0});
    EXPECT_TRUE(app_update(app, loaded("/p/two", "Two", generation), clock).is_none());
    EXPECT_FALSE(app.dashboard_loading);
    EXPECT_EQ(app.dashboard_refreshed_at, (Timestamp{1'700'000'042, 0}));
}

TEST(DashboardUpdate, AProjectListedTwiceDoesNotKeepItLoading) {
    App app;
    // Two entries with one path are waited for as one. Counting entries instead would leave the
    // load one answer short here, and it would never end.
    app.projects = {{"/p/one", "One"}, {"/p/one", "One again"}};
    (void)app_update(app, msg::OpenDashboard{});
    (void)app_update(app, loaded("/p/one", "One", app.dashboard_generation));
    EXPECT_FALSE(app.dashboard_loading);
}

// Applies `m` and runs the summary tasks it starts, handing back their answers unapplied, so a
// test can deliver them one by one and in any order.
std::vector<Message> answers_of(Driver& d, Message m) {
    return d.runner.run(app_update(d.app, std::move(m), d.clock));
}

TEST(DashboardUpdate, ReopeningKeepsLoadingUntilEveryProjectHasAnsweredAndShowsEarlierCounts) {
    TempDir dir;
    const auto alpha = summary_project(dir, "alpha", "Alpha");
    const auto beta = summary_project(dir, "beta", "Beta");
    Driver d;
    d.app.projects = {{alpha, "Alpha"}, {beta, "Beta"}};
    d.run(msg::OpenDashboard{});
    ASSERT_FALSE(d.app.dashboard_loading);
    // Kept to show later that the first answer of a second load does not touch the refresh time.
    const auto first_refresh = d.app.dashboard_refreshed_at;
    d.run(msg::CloseDashboard{});

    d.at(1'700'000'900);
    // The summaries have been read at this point, but the app has not seen them, so it still waits
    // for two answers.
    std::vector<Message> answers = answers_of(d, msg::OpenDashboard{});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(d.app.dashboard_loading);
    // The counts of the earlier load stay on screen while the new one runs.
    EXPECT_EQ(d.app.dashboard_stats.size(), 2u);

    d.run(std::move(answers[0]));
    EXPECT_TRUE(d.app.dashboard_loading);
    EXPECT_EQ(d.app.dashboard_refreshed_at, first_refresh);

    d.run(std::move(answers[1]));
    EXPECT_FALSE(d.app.dashboard_loading);
    EXPECT_EQ(d.app.dashboard_refreshed_at, (Timestamp{1'700'000'900, 0}));
}

TEST(DashboardUpdate, AnAnswerOfAnEarlierLoadChangesNothing) {
    TempDir dir;
    const auto alpha = summary_project(dir, "alpha", "Alpha");
    Driver d;
    d.app.projects = {{alpha, "Alpha"}};
    std::vector<Message> first = answers_of(d, msg::OpenDashboard{});
    // Refreshing before the first answer is delivered starts a second load with a new number. Both
    // answers are now in hand, and the first one is out of date.
    std::vector<Message> second = answers_of(d, msg::RefreshDashboard{});
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);

    d.run(std::move(first[0]));
    // The refresh had emptied the summaries and the late answer must not fill them again, nor may
    // it end the load that is still waiting.
    EXPECT_TRUE(d.app.dashboard_stats.empty());
    EXPECT_TRUE(d.app.dashboard_loading);
    EXPECT_FALSE(d.app.dashboard_refreshed_at);

    d.run(std::move(second[0]));
    EXPECT_EQ(d.app.dashboard_stats.at(alpha).name, "Alpha");
    EXPECT_FALSE(d.app.dashboard_loading);
}

TEST(DashboardUpdate, APathListedTwiceIsAwaitedOnce) {
    TempDir dir;
    const auto alpha = summary_project(dir, "alpha", "Alpha");
    const auto beta = summary_project(dir, "beta", "Beta");
    Driver d;
    // The second entry spells the same folder differently.
    d.app.projects = {
        {alpha, "Alpha"}, {beta, "Beta"}, {dir.path().string() + "//alpha", "Alpha again"}};
    // Three entries give three tasks, though only two paths differ, because a doubled slash does
    // not make another path. The answers are taken in list order: alpha, beta, then alpha again.
    std::vector<Message> answers = answers_of(d, msg::OpenDashboard{});
    ASSERT_EQ(answers.size(), 3u);

    d.run(std::move(answers[0]));
    EXPECT_TRUE(d.app.dashboard_loading);  // beta has not answered
    d.run(std::move(answers[1]));
    EXPECT_FALSE(d.app.dashboard_loading);
    // The third answer belongs to the current load but finds nothing left to wait for. It must not
    // start the loading state again, and it lands on alpha's existing key, so there are still two
    // summaries.
    d.run(std::move(answers[2]));
    EXPECT_FALSE(d.app.dashboard_loading);
    EXPECT_EQ(d.app.dashboard_stats.size(), 2u);
}

TEST(DashboardUpdate, ASummaryClearsTheErrorAndAnErrorKeepsTheSummary) {
    App app;
    // No load is started in this test, so the generation stays 0 and matches the default number of
    // the helper messages.
    app.projects = {{"/p/one", "One"}};
    (void)app_update(app, failed("/p/one", "first"));
    (void)app_update(app, loaded("/p/one", "One"));
    EXPECT_TRUE(app.dashboard_errors.empty());
    (void)app_update(app, failed("/p/one", "later"));
    // An error does not remove a summary read earlier; both are kept for the same path. In the
    // other direction a summary removes the error.
    EXPECT_EQ(app.dashboard_stats.at("/p/one").name, "One");
    EXPECT_EQ(app.dashboard_errors.at("/p/one"), "later");
}

// With no project there is no answer to come, so a loading state set here could never end.
TEST(DashboardUpdate, WithoutKnownProjectsNothingStartsAndNothingLoads) {
    for (Message m : {Message{msg::OpenDashboard{}}, Message{msg::RefreshDashboard{}}}) {
        App app;
        EXPECT_TRUE(app_update(app, m).is_none());
        EXPECT_FALSE(app.dashboard_loading);
    }
}

TEST(DashboardUpdate, RefreshDiscardsEarlierResultsButKeepsExpandedCards) {
    TempDir dir;
    const auto alpha = summary_project(dir, "alpha", "Alpha");
    Driver d;
    d.app.projects = {{alpha, "Alpha"}};
    // Results for a path that is not in the project list. No new answer would ever overwrite them,
    // so they go only if refreshing empties both maps.
    d.app.dashboard_stats.emplace("/gone", ProjectSummary{});
    d.app.dashboard_errors.emplace("/gone", "old");
    // Expanded before the refresh, so that the check below shows the card's state outliving the
    // results. The same message sent again later folds the card.
    d.run(msg::ToggleDashboardProject{alpha});

    d.run(msg::RefreshDashboard{});

    ASSERT_EQ(d.app.dashboard_stats.size(), 1u);
    EXPECT_EQ(d.app.dashboard_stats.count(alpha), 1u);
    EXPECT_TRUE(d.app.dashboard_errors.empty());
    EXPECT_EQ(d.app.dashboard_expanded, (std::unordered_set<fs::path>{alpha}));
    EXPECT_FALSE(d.app.dashboard_loading);

    d.run(msg::ToggleDashboardProject{alpha});
    EXPECT_TRUE(d.app.dashboard_expanded.empty());
}

TEST(DashboardUpdate, ClosingReturnsToTheRememberedViewElseTheProjectsDefaultElseTheList) {
    const struct {
        // The first case has both a remembered view and a project default, and the remembered one
        // wins. Each later case takes one source away, ending with the list.
        const char* name;
        std::optional<ActiveView> remembered;
        std::optional<ViewMode> project_default;
        ActiveView expected;
    } cases[] = {
        {"remembered", ActiveView::Notes, ViewMode::Board, ActiveView::Notes},
        {"project_default", std::nullopt, ViewMode::Board, ActiveView::Board},
        {"no_project", std::nullopt, std::nullopt, ActiveView::List},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.view_before_dashboard = c.remembered;
        if (c.project_default) {
            app.project.emplace();
            app.project->settings.default_view_mode = *c.project_default;
        }
        EXPECT_TRUE(app_update(app, msg::CloseDashboard{}).is_none());
        EXPECT_EQ(app.active_view, c.expected);
        // Closing uses up the remembered view, so a later close cannot return to an outdated one.
        EXPECT_FALSE(app.view_before_dashboard);
    }
}

// The second opening happens while the dashboard is already the active view. If it were remembered
// then, closing would lead back to the dashboard instead of to Flows.
TEST(DashboardUpdate, OpeningItAgainKeepsTheViewToReturnTo) {
    App app;
    app.active_view = ActiveView::Flows;
    (void)app_update(app, msg::OpenDashboard{});
    (void)app_update(app, msg::OpenDashboard{});
    (void)app_update(app, msg::CloseDashboard{});
    EXPECT_EQ(app.active_view, ActiveView::Flows);
}

// What the state shows of opening a known project: whatever OpenRecentProject does with the
// index, the dashboard's open messages must do the same.
struct Opened {
    std::optional<std::size_t> current_project_index;
    bool project_loading;
    bool project_menu_open;
    bool channel_menu_open;
    // The position of the task's type among the possible ones. Two tasks of the same type count as
    // equal here, whatever they carry.
    std::size_t task_kind;
    bool operator==(const Opened&) const = default;
};

App dashboard_with_projects() {
    App app;
    app.projects = {{"/work/one", "One"}, {"/work/two", "Two"}};
    // The fields start with values that opening a project must visibly change or keep: both menus
    // open, a view to return to and an old channel.
    app.active_view = ActiveView::Dashboard;
    app.view_before_dashboard = ActiveView::Board;
    app.selected_channel_id = "old";
    app.project_menu_open = true;
    app.channel_menu_open = true;
    return app;
}

Opened opened(const App& app, const Task& task) {
    return {app.current_project_index, app.project_loading, app.project_menu_open,
            app.channel_menu_open, task.value().index()};
}

fs::path created_project(const TempDir& dir, std::string_view folder) {
    const fs::path project = dir / folder;
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a path.
    EXPECT_TRUE(create_project(project, folder, "PQ", ViewMode::List));
    return project;
}

// Every way the dashboard comes into view reads the summaries; before, the split pane showed
// each project as loading for good.
TEST(DashboardUpdate, SummariesLoadWheneverTheDashboardComesIntoView) {
    const struct {
        const char* name;
        bool split_saved_on;
        // An empty list means that opening the project must itself bring the summaries in.
        std::vector<Message> steps;  // after the project opened and the summaries were dropped
    } cases[] = {
        {"split_pane_when_a_project_opens", true, {}},
        {"split_switched_on", false, {msg::ToggleSplitView{}}},
        {"split_pane_chosen",
         true,
         {msg::SelectSplitPaneView{ActiveView::List},
          msg::SelectSplitPaneView{ActiveView::Dashboard}}},
        {"view_tab_in_split",
         true,
         {msg::SelectViewTab{ActiveView::Board}, msg::SelectViewTab{ActiveView::Dashboard}}},
        {"settings_closed_over_it", true, {msg::OpenSettings{}, msg::CloseSettings{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto alpha = created_project(dir, "alpha");
        const auto beta = created_project(dir, "beta");
        AppDataFile file;
        file.projects = {{alpha, "Alpha"}, {beta, "Beta"}};
        file.split_screen_enabled = c.split_saved_on;
        file.onboarding.wizard_completed = true;
        // Written before the load task runs, so the driver picks up the project list and the split
        // setting from storage, as at a start of the app.
        ASSERT_TRUE(save_app_data(file));
        Driver d;
        d.run_task(tasks::load_app_data_task());
        d.run(msg::OpenRecentProject{0});
        ASSERT_TRUE(d.app.project);
        // The summaries from opening the project are dropped, so the two counted at the end must
        // come from the steps. Without steps they are left, since the opening is then what is
        // being checked.
        if (!c.steps.empty()) {
            d.app.dashboard_stats.clear();
            for (const Message& step : c.steps) d.run(step);
        }
        EXPECT_EQ(d.app.dashboard_stats.size(), 2u);
        EXPECT_FALSE(d.app.dashboard_loading);
    }
}

// The main list with the split screen off never shows the dashboard: nothing is read for it.
TEST(DashboardUpdate, NoSummariesAreReadWhileTheDashboardIsOutOfView) {
    TempDir dir;
    const auto alpha = created_project(dir, "alpha");
    AppDataFile file;
    file.projects = {{alpha, "Alpha"}};
    file.onboarding.wizard_completed = true;
    ASSERT_TRUE(save_app_data(file));
    Driver d;
    d.run_task(tasks::load_app_data_task());
    d.run(msg::OpenRecentProject{0});
    d.run(msg::SelectViewTab{ActiveView::Board});
    // The number moves with each load that starts, so 0 shows that none was begun. Empty summaries
    // alone could also mean an answer still on its way.
    EXPECT_EQ(d.app.dashboard_generation, 0u);
    EXPECT_TRUE(d.app.dashboard_stats.empty());
}

TEST(DashboardUpdate, OpeningAProjectOrChannelActsAsOpeningTheKnownProject) {
    // This app opens the second project directly and serves as the measure for the two dashboard
    // messages below.
    App direct = dashboard_with_projects();
    const Task direct_task = app_update(direct, msg::OpenRecentProject{1});
    const Opened expected = opened(direct, direct_task);
    // Checked first, because if the direct opening did nothing, the comparisons below would pass
    // for messages that do nothing either.
    ASSERT_EQ(expected.current_project_index, 1u);
    ASSERT_TRUE(expected.project_loading);

    App project = dashboard_with_projects();
    // Spelled differently from the list: paths compare component by component.
    const Task project_task = app_update(project, msg::OpenProjectFromDashboard{"/work//two"});
    EXPECT_EQ(opened(project, project_task), expected);
    EXPECT_FALSE(project.view_before_dashboard);
    // Opening a project leaves the selected channel alone, while opening a channel, further down,
    // puts its own id there.
    EXPECT_EQ(project.selected_channel_id, "old");

    App channel = dashboard_with_projects();
    const Task channel_task =
        app_update(channel, msg::OpenChannelFromDashboard{"/work/two", "backend"});
    EXPECT_EQ(opened(channel, channel_task), expected);
    EXPECT_FALSE(channel.view_before_dashboard);
    EXPECT_EQ(channel.selected_channel_id, "backend");
}

TEST(DashboardUpdate, OpeningAnUnknownPathChangesNothing) {
    for (Message m : {Message{msg::OpenProjectFromDashboard{"/work/three"}},
                      Message{msg::OpenChannelFromDashboard{"/work/three", "backend"}}}) {
        // A new app for each message, so a change made by the first cannot show up in the check of
        // the second.
        App app = dashboard_with_projects();
        EXPECT_TRUE(app_update(app, m).is_none());
        EXPECT_EQ(app.view_before_dashboard, ActiveView::Board);
        EXPECT_EQ(app.selected_channel_id, "old");
        EXPECT_TRUE(app.project_menu_open);
        EXPECT_FALSE(app.current_project_index);
    }
}

}  // namespace
}  // namespace varnolith::test
