/*
 * Pins down the state initial_app() returns, before any data is loaded or any message handled.
 * Each test builds a fresh App and reads one area of it: the view, preferences, list choices,
 * forms or running activity. Nothing is shared between tests, and a changed default fails the test
 * for its area.
 */
#include <gtest/gtest.h>

#include "app/state/app.hpp"

namespace varnolith {
namespace {

TEST(InitialApp, ShowsTheWelcomeScreenOverTheDashboard) {
    const App app = initial_app();
    EXPECT_EQ(app.active_view, ActiveView::Dashboard);
    EXPECT_EQ(app.split_view, ActiveView::Dashboard);
    // The welcome screen is drawn from the missing project, not from the view.
    EXPECT_FALSE(app.project.has_value());
    EXPECT_FALSE(app.project_path.has_value());
    EXPECT_FALSE(app.current_project_index.has_value());
    EXPECT_FALSE(app.view_before_dashboard.has_value());
    EXPECT_FALSE(app.editing_item_id.has_value());
    EXPECT_TRUE(app.projects.empty());
    EXPECT_TRUE(app.issues.empty());
}

TEST(InitialApp, UsesTheWideLayoutBeforeAnyResize) {
    EXPECT_EQ(initial_app().window_width, 1200.0f);
}

// The lists are compared with the functions that supply the defaults, so editing the built-in
// statuses does not break this test, while an App that starts with other ones does.
TEST(InitialApp, HoldsBuiltInPreferencesUntilTheApplicationDataLoads) {
    const App app = initial_app();
    EXPECT_EQ(app.item_terminology, ItemTerminology::Task);
    EXPECT_EQ(app.theme, ThemeMode::Light);
    EXPECT_EQ(app.text_size, TextSize::Medium);
    EXPECT_EQ(app.global_statuses.statuses, default_statuses());
    EXPECT_EQ(app.global_statuses.varnolith, default_metadata_header());
    EXPECT_FALSE(app.global_statuses.default_complete_status.has_value());
    EXPECT_EQ(app.onboarding, OnboardingData{});
    EXPECT_FALSE(app.getting_started.has_value());
    EXPECT_FALSE(app.onboarding_wizard.has_value());
}

// Labels, sorting and expanded groups start empty, but the completion filter starts at
// Outstanding.
TEST(InitialApp, ListViewChoicesStartUnfiltered) {
    const App app = initial_app();
    EXPECT_EQ(app.completion_filter, CompletionFilter::Outstanding);
    EXPECT_EQ(app.group_by, GroupBy::Epic);
    EXPECT_TRUE(app.sort_criteria.empty());
    EXPECT_TRUE(app.label_filters.empty());
    EXPECT_TRUE(app.expanded_list_groups.empty());
    EXPECT_EQ(app.settings_scope, SettingsScope::Global);
    EXPECT_EQ(app.project_settings_tab, SettingsTab::General);
    EXPECT_FALSE(app.drag.has_value());
}

// Checks closed dialogs and the contents of their forms together, since a form already holds its
// starting values while its dialog is hidden.
TEST(InitialApp, DialogsStartClosedWithTheirResetForms) {
    const App app = initial_app();
    EXPECT_EQ(app.label_form.colour, "#61AFEF");
    EXPECT_EQ(app.global_label_form.colour, "#61AFEF");
    // The channel form takes its colour only when it is opened for a new channel.
    EXPECT_EQ(app.channel_form, ChannelForm{});
    // Checked separately because the comparison above would still pass if the defaults of
    // ChannelForm itself changed.
    EXPECT_FALSE(app.channel_form.open);
    EXPECT_TRUE(app.channel_form.colour.empty());

    EXPECT_EQ(app.item_form.kind, ItemType::Issue);
    EXPECT_EQ(app.assignee_form.type, AssigneeType::Person);
    // These flags start true, which zero-initialisation would not give, so they depend on explicit
    // defaults.
    EXPECT_TRUE(app.assignee_form.active);
    EXPECT_TRUE(app.sprint_form.active);
    EXPECT_TRUE(app.status_form.show_on_board);
    EXPECT_FALSE(app.status_form.is_completed);
    EXPECT_EQ(app.project_modal.archive_days, 14u);
    EXPECT_TRUE(app.project_modal.add_to_gitignore);
    EXPECT_EQ(app.new_terminal_form.colour, TerminalColour::Blue);
    EXPECT_EQ(app.template_form.icon, TerminalIcon::Coding);

    EXPECT_FALSE(app.confirm_dialog.visible);
    EXPECT_EQ(app.confirm_dialog.pending, nullptr);
    EXPECT_FALSE(app.project_not_found.visible);
    // Already set while the dialog is hidden, so visible alone tells whether it is shown.
    EXPECT_TRUE(app.project_not_found.ok_only);
    EXPECT_FALSE(app.invalid_file_editor.open_path.has_value());
    EXPECT_FALSE(app.create_item_open);
    EXPECT_FALSE(app.palette_open);
    // This form has no value at all until it is in use, unlike those above, which exist from the
    // start.
    EXPECT_FALSE(app.general_settings_form.has_value());
}

TEST(InitialApp, ItemEditorSectionsOpenAsTheyWereDesigned) {
    const App app = initial_app();
    EXPECT_FALSE(app.editor_relationships_open);
    EXPECT_TRUE(app.editor_supporting_info_open);
    EXPECT_FALSE(app.editor_ai_agent_open);
    EXPECT_EQ(app.editor_link_type, LinkType::Other);
    EXPECT_TRUE(app.editor_description_editor.text().empty());
}

TEST(InitialApp, NoNotificationsDashboardSessionsOrCapture) {
    const App app = initial_app();
    EXPECT_TRUE(app.toasts.empty());
    EXPECT_TRUE(app.dashboard_stats.empty());
    EXPECT_FALSE(app.dashboard_loading);
    // The first toast id is 0, so 0 cannot be used to mean "no toast".
    EXPECT_EQ(app.next_toast_id, 0u);
    EXPECT_EQ(app.pulse_phase, 0.0f);
    EXPECT_TRUE(app.terminal_sessions.empty());
    EXPECT_TRUE(app.project_terminals.empty());
    EXPECT_EQ(app.capture, nullptr);
    EXPECT_FALSE(app.capture_countdown.has_value());
}

}  // namespace
}  // namespace varnolith
