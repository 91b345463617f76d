/*
 * Pictures the list view: each grouping, narrow and empty lists, a search without results, opened
 * rows and a card being dragged. Almost all entries start from list_app, directly or through
 * grouped or with_open_row, change a few fields and call list_view with gallery_today. The records
 * refer to each other by plain strings, so an id or alias renamed in one place must be renamed
 * wherever it is used.
 */
#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/list/list_view.hpp"

namespace varnolith::gallery {
namespace {

// Used instead of today from gallery.hpp, because the due dates and sprints below are laid out
// around it: PQ-3 was due eleven days earlier, PQ-1 is due that day, PQ-2 three days later and
// PQ-4 thirty days later. Moving it alone changes which items are late.
constexpr Date gallery_today{2027, 3, 3};

// Fills what epics, issues and bugs have in common. The type cannot be worked out from the three
// strings, so callers must name it, as in item<Bug>(...).
template <class Item>
Item item(std::string id, std::string title, std::string status) {
    Item i;
    i.id = std::move(id);
    i.title = std::move(title);
    i.workflow.status = std::move(status);
    return i;
}

// A small project: two epics, their issues, loose issues and bugs, two sprints, every card
// field in use somewhere.
App list_app() {
    App app;
    app.labels = {Label{"ui", "UI", "#8B5CF6", {}}, Label{"api", "API", "#10B981", {}},
                  Label{"perf", "Performance", "#F59E0B", {}}};
    // Sprint 12 runs from 1 to 14 March and so contains gallery_today; Sprint 11 ended three days
    // before it and has no start date.
    app.sprints = {Sprint{"s12", "Sprint 12", Date{2027, 3, 1}, Date{2027, 3, 14}, true},
                   Sprint{"s11", "Sprint 11", std::nullopt, Date{2027, 2, 28}, false}};
    app.channels = {Channel{"c1", "Default", "default", "#3B82F6", {}, 0},
                    Channel{"c2", "Mobile", "mobile", "#EC4899", {}, 1}};
    // The fifth value is the alias, and the items below name their assignee by it: "emile" and
    // "codex", not u1 and u2.
    app.assignees = {
        Assignee{"u1", "Émile Martin", AssigneeType::Person, std::nullopt, "emile", true},
        Assignee{"u2", "Codex", AssigneeType::AiAgent, std::string("AI"), "codex", true}};

    Epic auth = item<Epic>("EPIC-1", "Sign-in and accounts", "active");
    auth.workflow.priority = Priority::High;
    auth.labels = {"ui", "api", "perf"};
    auth.relationships.channel_id = "c1";
    // No issue names this epic, so it stands without children, while EPIC-1 has PQ-1 and PQ-2.
    Epic offline = item<Epic>("EPIC-2", "Offline mode", "draft");
    offline.relationships.channel_id = "c2";
    app.epics = {auth, offline};

    // The fullest card, and the only one with a line of current progress.
    Issue login = item<Issue>("PQ-1", "Login form keeps the typed e-mail", "in_progress");
    login.workflow.priority = Priority::Critical;
    login.workflow.current_progress = "validating the form on blur";
    login.labels = {"ui"};
    login.relationships.epic_id = "EPIC-1";
    login.relationships.sprint_id = "s12";
    login.relationships.channel_id = "c1";
    login.people.assignee_id = "emile";
    login.scheduling.due_date = gallery_today;
    login.scheduling.estimated_effort = EstimatedEffort::Medium;
    Issue tokens = item<Issue>("PQ-2", "Refresh tokens before they expire", "todo");
    tokens.workflow.priority = Priority::High;
    tokens.labels = {"api", "perf", "ui"};
    tokens.relationships.epic_id = "EPIC-1";
    tokens.relationships.sprint_id = "s12";
    tokens.relationships.channel_id = "c1";
    // PQ-1 is still in progress, so this issue waits on unfinished work.
    tokens.relationships.blocked_by = {"PQ-1"};
    tokens.people.assignee_id = "codex";
    tokens.scheduling.due_date = Date{2027, 3, 6};
    tokens.scheduling.estimated_effort = EstimatedEffort::Large;
    // A loose issue without an epic, in the sprint that has already ended and with a due date in
    // the past.
    Issue docs = item<Issue>("PQ-3", "Write the setup guide", "backlog");
    docs.workflow.priority = Priority::Low;
    docs.relationships.channel_id = "c2";
    docs.relationships.sprint_id = "s11";
    docs.scheduling.due_date = Date{2027, 2, 20};
    docs.scheduling.estimated_effort = EstimatedEffort::Small;
    // Has neither epic, sprint, assignee, labels nor effort, so it shows how a sparse card looks.
    Issue review = item<Issue>("PQ-4", "Review the sync conflict rules", "review");
    review.workflow.priority = Priority::Medium;
    review.relationships.channel_id = "c2";
    review.scheduling.due_date = Date{2027, 4, 2};
    app.issues = {login, tokens, docs, review};

    // Belongs to the current sprint but to no epic, which puts it in different company depending
    // on the grouping.
    Bug crash = item<Bug>("BUG-1", "Crash when the network drops mid-upload", "confirmed");
    crash.workflow.priority = Priority::Critical;
    crash.labels = {"api"};
    crash.relationships.channel_id = "c1";
    crash.relationships.sprint_id = "s12";
    crash.people.assignee_id = "emile";
    // Sets no priority, sprint or assignee; those fields keep their defaults.
    Bug typo = item<Bug>("BUG-2", "Typo on the welcome screen", "fixed");
    typo.relationships.channel_id = "c2";
    app.bugs = {crash, typo};

    // Opens the groups of both epics, so the keys must match the epic ids above.
    app.expanded_list_groups = {"EPIC-1", "EPIC-2", ""};
    return app;
}

// The row of `id` open, its item described over two lines.
App with_open_row(std::string id) {
    App app = list_app();
    // Copied and not moved, because the loop below still compares against id.
    app.expanded_row_item_id = id;
    // Looks through the issues only: "PQ-1" gets the two-line description, while for "BUG-1" and
    // "EPIC-2" the row is opened and the item stays as list_app made it.
    for (Issue& i : app.issues)
        if (i.id == id) i.description = "Keep the address after a failed sign-in.\nTrim spaces.";
    return app;
}

// Changes nothing but the grouping, so the grouped pictures show the same items and can be
// compared side by side.
App grouped(GroupBy group_by) {
    App app = list_app();
    app.group_by = group_by;
    return app;
}

}  // namespace

Entries list_entries() {
    return {
        {"list-by-epic",
         {1200, 800},
         [] { return list_view(grouped(GroupBy::Epic), gallery_today); }},
        {"list-by-status",
         {1200, 800},
         [] { return list_view(grouped(GroupBy::Status), gallery_today); }},
        {"list-by-priority",
         {1200, 800},
         [] { return list_view(grouped(GroupBy::Priority), gallery_today); }},
        {"list-by-sprint",
         {1200, 800},
         [] { return list_view(grouped(GroupBy::Sprint), gallery_today); }},
        {"list-ungrouped",
         {1200, 800},
         [] { return list_view(grouped(GroupBy::None), gallery_today); }},
        {"list-narrow",
         {800, 800},
         [] {
             App app = list_app();
             // Set along with the picture's own width of 800, since the view is given the state
             // and the date but not the size of the picture.
             app.window_width = 800;
             return list_view(app, gallery_today);
         }},
        {"list-empty-project", {1200, 800}, [] { return list_view(App{}, gallery_today); }},
        {"list-nothing-matches",
         {1200, 800},
         [] {
             App app = list_app();
             // None of the titles in list_app contains this text, so the project has items and the
             // search finds none, unlike the empty project above.
             app.search_query = "no such title";
             return list_view(app, gallery_today);
         }},
        {"list-expanded-row",
         {1200, 800},
         [] { return list_view(with_open_row("PQ-1"), gallery_today); }},
        {"list-expanded-row-narrow",
         {800, 800},
         [] {
             App app = with_open_row("BUG-1");
             app.window_width = 800;
             return list_view(app, gallery_today);
         }},
        {"list-expanded-epic-ungrouped",
         {1200, 800},
         [] {
             App app = with_open_row("EPIC-2");
             // Set after with_open_row, which returns a whole App with the grouping still at its
             // default.
             app.group_by = GroupBy::None;
             return list_view(app, gallery_today);
         }},
        {"list-dragged-card",
         {1200, 800},
         [] {
             App app = grouped(GroupBy::Status);
             app.drag = DragState{.item_id = "PQ-2", .source = "", .source_index = 0, .target = {}};
             return list_view(app, gallery_today);
         }},
    };
}

}  // namespace varnolith::gallery
