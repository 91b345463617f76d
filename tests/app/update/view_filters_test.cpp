/*
 * Sends filter, sort, grouping, menu and tab messages through the app's update step and checks the
 * state in memory together with what reaches disk. A table gives each row some preparing messages,
 * one message under test and whether that one must write the project file; a single loop resets
 * the shared fixture, plays each row and compares. A write is detected through a marker name saved
 * behind the app's back, which the app's next save replaces. The tests after the table cover what
 * its rows can't express, such as a missing project, a blocked write, split screen and a project
 * load.
 */
#include <functional>

#include "app/message/view_filters.hpp"
#include "app/tasks/project_tasks.hpp"
#include "channels_fixture.hpp"
#include "storage/app_data_store.hpp"
#include "storage/list_files.hpp"
#include "storage/project_loader.hpp"

namespace varnolith::test {
namespace {

// The marker works because the app's own project in memory keeps its old name: any save by the app
// puts that name back over "Marked".
struct ViewFilters : OpenProject {
    // A name only project.yaml on disk carries: when it is still there, nothing wrote the file.
    void mark_project_file() {
        // Starting from the file as it stands keeps the settings that earlier messages saved, so
        // only the name differs after marking.
        ProjectFile marked = saved_project();
        marked.project.name = "Marked";
        // ASSERT_TRUE returns from the enclosing function when it fails, which is why this helper
        // returns void.
        ASSERT_TRUE(save_project_config(data, marked));
    }
    // Reads the file afresh on each call, so the answer covers everything that ran since the last
    // mark.
    bool project_file_written() const { return saved_project().project.name != "Marked"; }
};

using State = std::function<void(const App&, const ProjectSettings& saved)>;

// One row of the table. The marker is placed between `before` and `change`, so `writes` judges
// `change` alone and saves made while preparing don't count.
struct FilterCase {
    const char* name;
    std::vector<Message> before;
    Message change;
    bool writes;
    // May be empty, for rows where whether a write happened is all that matters. The settings it
    // gets are read back from disk, not taken from the app.
    State check;
};

// The directions a newly added criterion is expected to get. The add message names only a field,
// so Priority must start descending while Title and Id start ascending.
const SortCriterion priority_desc{SortField::Priority, SortDirection::Descending};
const SortCriterion title_asc{SortField::Title, SortDirection::Ascending};
const SortCriterion id_asc{SortField::Id, SortDirection::Ascending};

// The lambdas capture nothing: they use only their arguments, local type aliases and constants at
// namespace scope. Rows don't depend on each other's order, because the loop resets the state
// before each one.
std::vector<FilterCase> filter_cases() {
    using Strings = std::vector<std::string>;
    using Sorts = std::vector<SortCriterion>;
    return {
        {"label_added",
         {},
         msg::AddLabelFilter{"bug"},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_EQ(a.label_filters, Strings{"bug"});
             EXPECT_EQ(s.saved_label_filters, Strings{"bug"});
         }},
        {"label_added_twice",
         {msg::AddLabelFilter{"bug"}},
         msg::AddLabelFilter{"bug"},
         false,
         [](const App& a, const ProjectSettings&) { EXPECT_EQ(a.label_filters, Strings{"bug"}); }},
        {"label_removed",
         {msg::AddLabelFilter{"a"}, msg::AddLabelFilter{"b"}},
         msg::RemoveLabelFilter{"a"},
         true,
         [](const App& a, const ProjectSettings& s) {
             // "a" and "b" were both added first, so this also shows that removing one label
             // leaves the other alone.
             EXPECT_EQ(a.label_filters, Strings{"b"});
             EXPECT_EQ(s.saved_label_filters, Strings{"b"});
         }},
        {"absent_label_removed", {}, msg::RemoveLabelFilter{"a"}, false, nullptr},
        {"type_added",
         {},
         msg::AddTypeFilter{ItemType::Bug},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_EQ(a.type_filters, std::vector{ItemType::Bug});
             EXPECT_EQ(s.saved_type_filters, std::vector{ItemType::Bug});
         }},
        {"type_removed",
         {msg::AddTypeFilter{ItemType::Bug}},
         msg::RemoveTypeFilter{ItemType::Bug},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_TRUE(a.type_filters.empty());
             EXPECT_TRUE(s.saved_type_filters.empty());
         }},
        {"sprint_added_not_saved",
         {msg::AddLabelFilter{"bug"}},
         msg::AddSprintFilter{"sprint-1"},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_EQ(a.sprint_filters, Strings{"sprint-1"});
             // Adding a sprint rewrites the project file although the sprint itself is checked
             // only in memory; the label saved by the earlier message must survive that rewrite.
             EXPECT_EQ(s.saved_label_filters, Strings{"bug"});
         }},
        {"sprint_added_twice",
         {msg::AddSprintFilter{"sprint-1"}},
         msg::AddSprintFilter{"sprint-1"},
         false,
         nullptr},
        {"epic_added",
         {},
         msg::AddEpicFilter{"PRO-1"},
         true,
         [](const App& a, const ProjectSettings&) { EXPECT_EQ(a.epic_filters, Strings{"PRO-1"}); }},
        {"epic_removed",
         {msg::AddEpicFilter{"PRO-1"}},
         msg::RemoveEpicFilter{"PRO-1"},
         true,
         [](const App& a, const ProjectSettings&) { EXPECT_TRUE(a.epic_filters.empty()); }},
        {"clear_all_keeps_sorts_and_completion",
         {msg::AddLabelFilter{"bug"}, msg::AddTypeFilter{ItemType::Epic},
          msg::AddSprintFilter{"sprint-1"}, msg::AddEpicFilter{"PRO-1"},
          msg::AddSortCriterion{SortField::Title}, msg::SetCompletionFilter{CompletionFilter::All}},
         msg::ClearAllFilters{},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_TRUE(a.label_filters.empty() && a.type_filters.empty() &&
                         a.sprint_filters.empty() && a.epic_filters.empty());
             EXPECT_TRUE(s.saved_label_filters.empty() && s.saved_type_filters.empty());
             // The sort and the completion choice are not among the things this message clears.
             // Both were set to values other than the loop's reset values, so a clear that went
             // too far would show up here.
             EXPECT_EQ(s.saved_sorts, Sorts{title_asc});
             EXPECT_EQ(s.saved_completion_filter, CompletionFilter::All);
         }},
        {"clear_all_when_empty", {}, msg::ClearAllFilters{}, false, nullptr},
        {"priority_sorts_descending",
         {},
         msg::AddSortCriterion{SortField::Priority},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_EQ(a.sort_criteria, Sorts{priority_desc});
             EXPECT_EQ(s.saved_sorts, Sorts{priority_desc});
         }},
        {"severity_sorts_descending",
         {},
         msg::AddSortCriterion{SortField::Severity},
         true,
         [](const App& a, const ProjectSettings&) {
             // The extra parentheses are needed because the preprocessor splits macro arguments at
             // commas inside braces; only parentheses protect them. `Sorts{priority_desc}` has no
             // comma and does without.
             EXPECT_EQ(a.sort_criteria, (Sorts{{SortField::Severity, SortDirection::Descending}}));
         }},
        {"title_sorts_ascending_after",
         {msg::AddSortCriterion{SortField::Priority}},
         msg::AddSortCriterion{SortField::Title},
         true,
         [](const App& a, const ProjectSettings& s) {
             // A new criterion goes to the end: with Priority already there, Title becomes the
             // second entry, in memory and on disk alike.
             EXPECT_EQ(a.sort_criteria, (Sorts{priority_desc, title_asc}));
             EXPECT_EQ(s.saved_sorts, (Sorts{priority_desc, title_asc}));
         }},
        {"same_sort_again",
         {msg::AddSortCriterion{SortField::Priority}},
         msg::AddSortCriterion{SortField::Priority},
         false,
         [](const App& a, const ProjectSettings&) {
             // Adding a field that is already sorted on neither duplicates the entry nor flips its
             // direction, and so writes nothing.
             EXPECT_EQ(a.sort_criteria, Sorts{priority_desc});
         }},
        {"direction_toggled_in_place",
         {msg::AddSortCriterion{SortField::Priority}, msg::AddSortCriterion{SortField::Title}},
         msg::ToggleSortDirection{SortField::Priority},
         true,
         [](const App&, const ProjectSettings& s) {
             // Priority starts as descending at position 0 and Title as ascending at position 1.
             // The toggle turns Priority to ascending and must leave it at position 0, since the
             // order of the list is part of the comparison.
             EXPECT_EQ(s.saved_sorts,
                       (Sorts{{SortField::Priority, SortDirection::Ascending}, title_asc}));
         }},
        {"direction_of_absent_sort",
         {},
         msg::ToggleSortDirection{SortField::Title},
         false,
         [](const App& a, const ProjectSettings&) { EXPECT_TRUE(a.sort_criteria.empty()); }},
        {"sort_removed_closes_gap",
         {msg::AddSortCriterion{SortField::Priority}, msg::AddSortCriterion{SortField::Title},
          msg::AddSortCriterion{SortField::Id}},
         msg::RemoveSortCriterion{SortField::Title},
         true,
         [](const App&, const ProjectSettings& s) {
             // Three criteria, Priority, Title and Id, lose the middle one; the other two keep
             // their order and directions.
             EXPECT_EQ(s.saved_sorts, (Sorts{priority_desc, id_asc}));
         }},
        {"sorts_cleared",
         {msg::AddSortCriterion{SortField::Id}},
         msg::ClearSort{},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_TRUE(a.sort_criteria.empty());
             EXPECT_TRUE(s.saved_sorts.empty());
         }},
        {"group_by_set",
         {msg::ToggleGroupByMenu{}},
         msg::SetGroupBy{GroupBy::Status},
         true,
         [](const App& a, const ProjectSettings& s) {
             // The preparing message opened this menu. Without it the menu would be closed from
             // the start and this check would prove nothing.
             EXPECT_FALSE(a.group_by_menu_open);
             EXPECT_EQ(s.saved_group_by, GroupBy::Status);
         }},
        {"completion_set",
         {msg::ToggleCompletionMenu{}},
         msg::SetCompletionFilter{CompletionFilter::Completed},
         true,
         [](const App& a, const ProjectSettings& s) {
             EXPECT_FALSE(a.completion_menu_open);
             EXPECT_EQ(s.saved_completion_filter, CompletionFilter::Completed);
         }},
    };
}

// Each change is written at once and only when something changed; the sprint and epic filters
// live in memory only.
TEST_F(ViewFilters, ChangesAreSavedOncePerRealChange) {
    for (const FilterCase& c : filter_cases()) {
        SCOPED_TRACE(c.name);
        // Rows share one fixture, so what the previous row left behind must go first.
        // ClearAllFilters keeps sorts and completion, hence the separate messages for those.
        d.run(msg::ClearAllFilters{});
        d.run(msg::ClearSort{});
        // Outstanding and Epic are picked by no row as its new value, so the rows that set a
        // completion filter or a grouping always make a real change.
        d.run(msg::SetCompletionFilter{CompletionFilter::Outstanding});
        d.run(msg::SetGroupBy{GroupBy::Epic});
        for (const Message& m : c.before) d.run(m);
        // Must come after the reset and the preparing messages, whose own saves would otherwise
        // replace the marker and make every row look like a write.
        mark_project_file();
        d.run(c.change);
        EXPECT_EQ(project_file_written(), c.writes);
        // A std::function built from nullptr is empty and tests as false; calling it would throw
        // std::bad_function_call.
        if (c.check) c.check(d.app, saved_project().settings);
    }
}

TEST_F(ViewFilters, AFilterClickKeepsACounterRaisedOnDisk) {
    ProjectFile bumped = saved_project();
    // The file is changed directly and nothing here passes the new count to the app. The save
    // caused by the filter must therefore keep the 41 found on disk while adding its own setting.
    bumped.counters.issue = 41;
    ASSERT_TRUE(save_project_config(data, bumped));
    d.run(msg::AddTypeFilter{ItemType::Issue});
    EXPECT_EQ(saved_project().counters.issue, 41u);
    EXPECT_EQ(saved_project().settings.saved_type_filters, std::vector{ItemType::Issue});
}

TEST_F(ViewFilters, WithoutAProjectNothingIsWritten) {
    // With no project open there is nowhere to save to, yet the filter must still take effect in
    // memory.
    d.app.project.reset();
    mark_project_file();
    d.run(msg::AddLabelFilter{"bug"});
    EXPECT_EQ(d.app.label_filters, std::vector<std::string>{"bug"});
    EXPECT_FALSE(project_file_written());
}

TEST_F(ViewFilters, AFailedWriteKeepsTheChangeSilently) {
    // From here on a save can't succeed. The sort criterion stays in memory all the same, and no
    // toast reports the failure.
    block_project_file();
    d.run(msg::AddSortCriterion{SortField::Title});
    EXPECT_EQ(d.app.sort_criteria.size(), 1u);
    EXPECT_TRUE(d.app.toasts.empty());
}

TEST_F(ViewFilters, AtMostOneHeaderMenuIsOpen) {
    // Set directly, to show that opening a menu by message also closes one that was opened some
    // other way.
    d.app.channel_menu_open = true;
    d.run(msg::ToggleSortMenu{});
    EXPECT_TRUE(d.app.sort_menu_open);
    EXPECT_FALSE(d.app.channel_menu_open);
    d.run(msg::ToggleFilterMenu{});
    EXPECT_TRUE(d.app.filter_menu_open);
    EXPECT_FALSE(d.app.sort_menu_open);
    // A second toggle of the menu that is already open closes it instead of reopening it.
    d.run(msg::ToggleFilterMenu{});
    EXPECT_FALSE(d.app.filter_menu_open);
    d.run(msg::ToggleProjectMenu{});
    d.run(msg::CloseMenus{});
    EXPECT_FALSE(d.app.project_menu_open);
}

TEST_F(ViewFilters, ViewTabsFollowTheSplitScreen) {
    d.app.active_view = ActiveView::List;
    d.app.expanded_row_item_id = "PRO-1";
    d.app.filter_menu_open = true;
    // An empty DragState still counts as a drag in progress, because the optional now holds a
    // value.
    d.app.drag = DragState{};

    // This first toggle turns split screen on; the two further down turn it off and on again.
    d.run(msg::ToggleSplitView{});
    d.run(msg::SelectViewTab{ActiveView::Board});
    // While the screen is split, the Board tab changes only the second pane. The main view stays
    // on List and the open menu is kept, but the drag is dropped.
    EXPECT_EQ(d.app.split_view, ActiveView::Board);
    EXPECT_EQ(d.app.active_view, ActiveView::List);
    EXPECT_TRUE(d.app.filter_menu_open);
    EXPECT_FALSE(d.app.drag);

    d.run(msg::SelectViewTab{ActiveView::Terminals});
    // Terminals takes over the main view even with split screen on, and this change of view also
    // closes the menu and the expanded row.
    EXPECT_EQ(d.app.active_view, ActiveView::Terminals);
    EXPECT_FALSE(d.app.filter_menu_open);
    EXPECT_FALSE(d.app.expanded_row_item_id);

    // Split screen comes back with the list beside the terminals.
    d.run(msg::ToggleSplitView{});
    // Each toggle is saved to the app data at once, so the file is loaded again after both.
    EXPECT_FALSE(load_app_data()->split_screen_enabled);
    d.run(msg::ToggleSplitView{});
    EXPECT_EQ(d.app.split_view, ActiveView::List);
    EXPECT_TRUE(load_app_data()->split_screen_enabled);

    d.run(msg::SelectSplitPaneView{ActiveView::Flows});
    EXPECT_EQ(d.app.split_view, ActiveView::Flows);
}

TEST_F(ViewFilters, TheBoardTabTicksTheChecklistOnce) {
    // The checklist is held in two places in the app. Both start with `created_project` set and
    // `visited_board` unset, so the checks below see the new tick arrive and the old one survive
    // in both memory and file.
    d.app.getting_started = GettingStartedState{.created_project = true};
    d.app.onboarding.getting_started = *d.app.getting_started;
    d.run(msg::SelectViewTab{ActiveView::Board});
    EXPECT_TRUE(d.app.getting_started->visited_board);
    EXPECT_TRUE(d.app.onboarding.getting_started.visited_board);
    const auto stored = load_app_data();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->onboarding.getting_started.visited_board);
    EXPECT_TRUE(stored->onboarding.getting_started.created_project);
}

TEST_F(ViewFilters, FlowAndRowTogglesFlipTheirState) {
    d.run(msg::ToggleFlowCollapsed{"FLOW-001"});
    EXPECT_TRUE(d.app.collapsed_flow_groups.contains("FLOW-001"));
    d.run(msg::ToggleFlowCollapsed{"FLOW-001"});
    EXPECT_FALSE(d.app.collapsed_flow_groups.contains("FLOW-001"));
    d.run(msg::ToggleItemRowMenu{"PRO-1"});
    d.run(msg::ToggleItemRowMenu{"PRO-2"});
    // One id holds the expanded row, so opening PRO-2 closes PRO-1 without a message of its own.
    EXPECT_EQ(d.app.expanded_row_item_id, "PRO-2");
    d.run(msg::ToggleItemRowMenu{"PRO-2"});
    EXPECT_FALSE(d.app.expanded_row_item_id);
    // Only the first pair is spelled out: it fixes the element type of the list, and the plain
    // braces after it convert to that type.
    for (auto [m, flag] :
         {std::pair<Message, bool App::*>{msg::ToggleFlowOrientation{}, &App::flow_vertical},
          {msg::ToggleOutOfFlowCollapsed{}, &App::out_of_flow_collapsed},
          {msg::ToggleTerminalsSidebar{}, &App::terminals_sidebar_collapsed}}) {
        // Comparing with the earlier value keeps the test independent of each flag's default.
        const bool before = d.app.*flag;
        d.run(m);
        EXPECT_NE(d.app.*flag, before);
    }
}

// Filters never name what another project (or a deleted label) does not have.
TEST_F(ViewFilters, InstallingAProjectDropsFiltersThatNameNothing) {
    ASSERT_TRUE(save_labels(data, {Label{"ui", "UI", "#112233", std::nullopt}}));
    ProjectFile stored = saved_project();
    stored.settings.inherit_labels = false;
    // Only "ui" was saved as a label above; "gone" stands for one deleted since the filter was
    // stored.
    stored.settings.saved_label_filters = {"ui", "gone"};
    ASSERT_TRUE(save_project_config(data, stored));
    // These are set in memory because the project file doesn't carry them. They stand for
    // leftovers of the project that was open before.
    d.app.sprint_filters = {"sprint-1"};
    d.app.epic_filters = {"PRO-1"};
    d.app.recent_items.push_back({});

    // The load reads the labels and settings from disk, so it has to follow both saves.
    app_update(d.app, tasks::project_loaded_message(project, load_project_data(project)), d.clock);
    EXPECT_EQ(d.app.label_filters, std::vector<std::string>{"ui"});
    EXPECT_TRUE(d.app.sprint_filters.empty());
    EXPECT_TRUE(d.app.epic_filters.empty());
    EXPECT_TRUE(d.app.recent_items.empty());
}

}  // namespace
}  // namespace varnolith::test
