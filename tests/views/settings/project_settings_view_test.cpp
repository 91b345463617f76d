/*
 * Checks the texts, controls and messages of the project settings page on its list, sprint and
 * archive tabs. A test builds an App with settings_app, adjusts the state it cares about, and
 * hands it to project_tab, which stores the tab and wraps the rendered view in a Tree. The tree is
 * then read for its texts in order, and helpers such as pressed, toggled, picked and typed give
 * the message a control would send. Most tests loop over a table of cases, and the three list tabs
 * share one table across three tests.
 */
#include "views/settings/project_settings_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/archiving.hpp"
#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "element_query.hpp"
#include "views/settings/settings_fixture.hpp"

namespace varnolith::test {
namespace {

// Writes the tab into the caller's App, where it stays afterwards. To see a later change to the
// App, such as a flipped inherit flag, call this again for a fresh Tree.
Tree project_tab(App& app, SettingsTab tab) {
    app.project_settings_tab = tab;
    return Tree(project_settings_view(app));
}

std::size_t count_text(const Tree& tree, std::string_view text) {
    std::size_t n = 0;
    for (const std::string& t : tree.texts()) n += t == text;
    return n;
}

// The three list tabs, inherited and own.
struct ListTabCase {
    const char* name;
    SettingsTab tab;
    // A plain function pointer is enough because the lambdas in the table capture nothing. It
    // writes into the settings it is given, so a project must exist when it is called.
    void (*set_inherit)(ProjectSettings&, bool);
    const char* using_global;
    std::vector<std::string> inherited_texts;  // the cards' texts, in order
    const char* title;
    const char* add_text;
    std::vector<std::string> own_texts;  // the own rows' texts, in order
    Message toggle_off;
};

// The expected texts follow from the lists in settings_app. Global statuses have the stored orders
// 0, 4 and 9 and show as 1, 5 and 10, so the number is the order plus one and not the row's place.
// The assignee without an avatar shows AD, made from ada, while the stored avatar cl is shown
// unchanged. Own rows have Edit where inherited cards say (inherited), and the own status tab adds
// the default status block below its rows.
const ListTabCase list_tab_cases[] = {
    {"assignees",
     SettingsTab::Assignees,
     [](ProjectSettings& s, bool on) { s.inherit_assignees = on; },
     "Using global assignees. Toggle off to customise for this project.",
     {"AD", "ada", "Person", "(inherited)", "cl", "Claude", "AI Agent", "(inherited)"},
     "Project Assignees",
     "Add Assignee",
     {"MA", "Maya", "Person", "Edit"},
     msg::SetInheritAssignees{false}},
    {"labels",
     SettingsTab::Labels,
     [](ProjectSettings& s, bool on) { s.inherit_labels = on; },
     "Using global labels. Toggle off to customise for this project.",
     {"UI", "(inherited)", "Odd", "(inherited)"},
     "Project Labels",
     "Add Label",
     {"API", "Edit"},
     msg::SetInheritLabels{false}},
    {"statuses",
     SettingsTab::Statuses,
     [](ProjectSettings& s, bool on) { s.inherit_statuses = on; },
     "Using global statuses. Toggle off to customise for this project.",
     {"1", "Open", "Outstanding", "Board", "(inherited)", "5", "Review", "Outstanding", "Hidden",
      "(inherited)", "10", "Done", "Complete", "Board", "(inherited)"},
     "Project Statuses",
     "Add Status",
     {"1", "Todo", "▲", "▼", "Outstanding", "Board", "Edit", "2", "Shipped", "▲", "▼", "Complete",
      "Hidden", "Edit", "Default Complete Status",
      "The status used when marking items as complete via the Mark Complete button."},
     msg::SetInheritStatuses{false}},
};

// The list whose dialog an add button opens, when it opens it empty.
std::optional<SettingsTab> add_opens_new(const Message& m) {
    // The pointer is tested before the id is read, since a message of another kind gives null. A
    // message that carries an id is for an existing entry, so it ends at nullopt like an unrelated
    // one.
    if (auto* a = m.get_if<msg::OpenProjectAssigneeModal>(); a && !a->id)
        return SettingsTab::Assignees;
    if (auto* l = m.get_if<msg::OpenProjectLabelModal>(); l && !l->id) return SettingsTab::Labels;
    if (auto* s = m.get_if<msg::OpenProjectStatusModal>(); s && !s->id)
        return SettingsTab::Statuses;
    return std::nullopt;
}

// Takes the head by value so that it can grow and be returned. Nested calls work from the inside
// out: heading texts go before the rows, then the tab labels before both.
std::vector<std::string> with_head(std::vector<std::string> head,
                                   const std::vector<std::string>& rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
}

TEST(ProjectSettingsView, ListTabsShowGlobalCardsWhileInheritingAndOwnRowsOtherwise) {
    for (const ListTabCase& c : list_tab_cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        const std::vector<std::string> tabs{"General",  "Assignees", "Labels",
                                            "Statuses", "Sprints",   "Archive"};

        c.set_inherit(app.project->settings, true);
        Tree inherited = project_tab(app, c.tab);
        EXPECT_EQ(
            inherited.texts(),
            with_head(tabs, with_head({"Inherit from global", c.using_global}, c.inherited_texts)));
        // The inherit switch is taken to be the first toggler in the tree; a toggler drawn above
        // it would be picked up in its place.
        const ui::Node* toggle = inherited.of_kind(ui::Kind::Toggler).at(0);
        EXPECT_TRUE(toggle_on(toggle));
        EXPECT_EQ(toggled(toggle, false), c.toggle_off);
        EXPECT_FALSE(pressed(inherited, "Edit"));

        c.set_inherit(app.project->settings, false);
        Tree own = project_tab(app, c.tab);
        EXPECT_EQ(own.texts(),
                  with_head(tabs, with_head({"Inherit from global", c.title, "+", c.add_text},
                                            c.own_texts)));
        EXPECT_FALSE(toggle_on(own.of_kind(ui::Kind::Toggler).at(0)));
        EXPECT_EQ(count_text(own, "(inherited)"), 0u);
        const auto add = pressed(own, c.add_text);
        ASSERT_TRUE(add);
        EXPECT_EQ(add_opens_new(*add), c.tab);
    }
}

TEST(ProjectSettingsView, EmptyListsShowTheLineOrTheHeaderAlone) {
    for (const ListTabCase& c : list_tab_cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        // Both the global and the own side are emptied, so either branch runs with nothing to
        // list. The own statuses sit in an optional config inside the project settings, which is
        // removed as a whole and not just cleared.
        app.global_assignees.clear();
        app.global_labels.clear();
        app.global_statuses.statuses.clear();
        app.assignees.clear();
        app.labels.clear();
        app.project->settings.statuses.reset();

        c.set_inherit(app.project->settings, true);
        const auto inherited = project_tab(app, c.tab).texts();
        EXPECT_EQ(inherited.back(), c.using_global);

        c.set_inherit(app.project->settings, false);
        const auto own = project_tab(app, c.tab).texts();
        const bool statuses = c.tab == SettingsTab::Statuses;
        // The status tab still draws its default status block after an empty list, so its last
        // text is that block's description; the other two tabs end at the add button.
        EXPECT_EQ(own.back(), statuses ? "The status used when marking items as complete via "
                                         "the Mark Complete button."
                                       : c.add_text);
    }
}

TEST(ProjectSettingsView, NoProjectInheritsEverythingAndStillSendsToggles) {
    App app = settings_app();
    // No settings are left to hold an inherit flag, so set_inherit must not be called in this
    // test.
    app.project.reset();
    for (const ListTabCase& c : list_tab_cases) {
        SCOPED_TRACE(c.name);
        Tree tree = project_tab(app, c.tab);
        EXPECT_TRUE(tree.has_text(c.using_global));
        EXPECT_EQ(count_text(tree, "(inherited)"), c.name == std::string("statuses") ? 3u : 2u);
        const ui::Node* toggle = tree.of_kind(ui::Kind::Toggler).at(0);
        EXPECT_TRUE(toggle_on(toggle));
        EXPECT_EQ(toggled(toggle, false), c.toggle_off);
    }
}

TEST(ProjectSettingsView, DefaultCompleteStatusOffersOnlyCompletedOwnStatuses) {
    const struct {
        const char* name;
        bool own_list;
        std::optional<std::string> stored;
        std::vector<std::string> options;
        std::string selected;
    } cases[] = {
        {"no_default",
         true,
         std::nullopt,
         {"Auto (first completed)", "Shipped"},
         "Auto (first completed)"},
        {"completed_default", true, "shipped", {"Auto (first completed)", "Shipped"}, "Shipped"},
        {"not_completed_default",
         true,
         "todo",
         {"Auto (first completed)", "Shipped"},
         "Auto (first completed)"},
        {"unknown_default",
         true,
         "gone",
         {"Auto (first completed)", "Shipped"},
         "Auto (first completed)"},
        {"no_own_list", false, std::nullopt, {"Auto (first completed)"}, "Auto (first completed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        app.project->settings.inherit_statuses = false;
        if (c.own_list)
            app.project->settings.statuses->default_complete_status = c.stored;
        else
            app.project->settings.statuses.reset();
        Tree tree = project_tab(app, SettingsTab::Statuses);
        const ui::Node* pick = tree.of_kind(ui::Kind::PickList).at(0);
        const auto& props = pick->get<ui::PickListProps>();
        EXPECT_EQ(props.options, c.options);
        EXPECT_EQ(props.selected, c.selected);
        // Index 0 clears the stored default, and index 1 sends the id shipped, not the label
        // Shipped. The second pick needs an own list, as Auto is otherwise the sole option.
        EXPECT_EQ(picked(pick, 0)->get_if<msg::SetProjectDefaultCompleteStatus>()->status_id,
                  std::nullopt);
        if (c.own_list) {
            EXPECT_EQ(picked(pick, 1)->get_if<msg::SetProjectDefaultCompleteStatus>()->status_id,
                      "shipped");
        }
        // The empty own list still opens the status dialog.
        EXPECT_TRUE(pressed(tree, "Add Status"));
    }
}

Sprint fixture_sprint(std::string id, std::optional<Date> start, std::optional<Date> end,
                      bool active) {
    return Sprint{.id = std::move(id),
                  .name = "Sprint " + id,
                  .start_date = start,
                  .end_date = end,
                  .active = active};
}

// A range with one end missing keeps the separator and its blanks, so a sprint with just a start
// reads "2026-03-02 - " and one with just an end " - 2026-03-13". The fixed sentence appears when
// both are missing. Active or Inactive follows the sprint's flag, even when there are no dates.
TEST(ProjectSettingsView, SprintCardsShowDatesStatusAndEdit) {
    const Date start{2026, 3, 2};
    const Date end{2026, 3, 13};
    const struct {
        const char* name;
        Sprint sprint;
        const char* dates;
        const char* status;
    } cases[] = {
        {"both_dates", fixture_sprint("1", start, end, true), "2026-03-02 - 2026-03-13", "Active"},
        {"start_only", fixture_sprint("2", start, std::nullopt, false), "2026-03-02 - ",
         "Inactive"},
        {"end_only", fixture_sprint("3", std::nullopt, end, true), " - 2026-03-13", "Active"},
        {"no_dates", fixture_sprint("4", std::nullopt, std::nullopt, true), "No dates set",
         "Active"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sprint_date_text(c.sprint), c.dates);
        App app = settings_app();
        // Exactly one sprint is present, so the last four texts are its card and the search for
        // Edit below cannot land on another row.
        app.sprints = {c.sprint};
        Tree tree = project_tab(app, SettingsTab::Sprints);
        const auto texts = tree.texts();
        EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
                  (std::vector<std::string>{c.sprint.name, c.dates, c.status, "Edit"}));
        EXPECT_EQ(pressed(tree, "Edit")->get_if<msg::OpenSprintModal>()->id, c.sprint.id);
        EXPECT_EQ(pressed(tree, "Add Sprint")->get_if<msg::OpenSprintModal>()->id, std::nullopt);
    }
}

TEST(ProjectSettingsView, NoSprintsShowsTheEmptyLine) {
    App app = settings_app();
    const auto texts = project_tab(app, SettingsTab::Sprints).texts();
    // Skips the six tab labels; adding a tab would shift this offset.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 6, texts.end()),
              (std::vector<std::string>{"Sprints", "+", "Add Sprint",
                                        "Manage time-boxed iterations for this project.",
                                        "No sprints configured. Click \"Add Sprint\" to create "
                                        "one."}));
}

// Zero days and no value are different states: 0 is shown as "0", while an unset value leaves the
// field empty. The last case stores true and 30 and then removes the project, so the toggle must
// be off and the field empty because there is nothing to read from.
TEST(ProjectSettingsView, ArchiveTabShowsStoredSettingsAndSendsEdits) {
    const struct {
        const char* name;
        bool has_project;
        bool on_complete;
        std::optional<std::uint32_t> days;
        const char* shown;
    } cases[] = {
        {"thirty_days", true, true, 30u, "30"},
        {"zero_days", true, false, 0u, "0"},
        {"unset", true, false, std::nullopt, ""},
        {"no_project", false, true, 30u, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = settings_app();
        app.project->settings.auto_archive_on_complete = c.on_complete;
        app.project->settings.auto_archive_after_days = c.days;
        if (!c.has_project) app.project.reset();
        // Any tab past Sprints is Archive.
        for (const auto tab : {SettingsTab::Archive, static_cast<SettingsTab>(9)}) {
            Tree tree = project_tab(app, tab);
            ASSERT_TRUE(tree.has_text("Archive Settings"));
            const ui::Node* toggle = tree.of_kind(ui::Kind::Toggler).at(0);
            EXPECT_EQ(toggle_on(toggle), c.has_project && c.on_complete);
            // Asking for true gives a message with true even where the toggle is already on, so it
            // carries the requested value and is not a flip.
            EXPECT_EQ(toggled(toggle, true)->get_if<msg::SetAutoArchiveOnComplete>()->enabled,
                      true);
            const ui::Node* input = tree.of_kind(ui::Kind::TextInput).at(0);
            const auto& props = input->get<ui::TextInputProps>();
            EXPECT_EQ(props.value, c.shown);
            EXPECT_EQ(props.placeholder, "Days (e.g. 30)");
            // The typed text is passed on as it is, although 4x is not a number.
            EXPECT_EQ(typed(input, "4x")->get_if<msg::AutoArchiveDaysChanged>()->text, "4x");
            EXPECT_TRUE(pressed(tree, "Run Archive Check")->get_if<msg::RunAutoArchiveNow>());
            EXPECT_TRUE(
                pressed(tree, "Purge All Archived Items")->get_if<msg::PurgeArchivedRequested>());
        }
    }
}

// The texts are looked up by their exact wording, so rewording one in the view breaks the lookup
// here.
TEST(ProjectSettingsView, ArchiveTextsFollowTheSteppedSizes) {
    const struct {
        TextSize size;
        float title, description;
    } cases[] = {{TextSize::Small, 12, 10}, {TextSize::ExtraLarge, 18, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.size));
        App app = settings_app();
        app.text_size = c.size;
        Tree tree = project_tab(app, SettingsTab::Archive);
        EXPECT_EQ(tree.find_text("Auto-archive on complete")->get<ui::TextProps>().size, c.title);
        EXPECT_EQ(tree.find_text("Configure how completed items are archived.")
                      ->get<ui::TextProps>()
                      .size,
                  c.description);
    }
}

}  // namespace
}  // namespace varnolith::test
