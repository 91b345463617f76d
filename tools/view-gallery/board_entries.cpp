/*
 * Builds sample boards and dashboards and wraps each in a callback that draws it when called.
 * Small builders fill single records, board_app and dashboard_app join them into an App, and the
 * variants take one of those and change a few fields. The callbacks capture nothing and build a
 * fresh App per call, so a change for one entry cannot leak into another. Board entries are drawn
 * against today, dashboard entries against now.
 */
#include "app/state/app.hpp"
#include "gallery.hpp"
#include "storage/project_summaries.hpp"
#include "views/board/board_view.hpp"
#include "views/dashboard/dashboard_view.hpp"

namespace varnolith::gallery {
namespace {

template <class Item>
Item item(std::string id, std::string title, std::string status, std::uint32_t position) {
    Item i;
    i.id = std::move(id);
    i.title = std::move(title);
    i.workflow.status = std::move(status);
    i.scheduling.position = position;
    return i;
}

// A board with every card field in use somewhere and an empty column.
App board_app() {
    App app;
    app.labels = {Label{"ui", "UI", "#8B5CF6", {}}, Label{"api", "API", "#10B981", {}},
                  Label{"perf", "Performance", "#F59E0B", {}}};
    // The items below refer to these people by "emile" and "codex", not by the ids u1 and u2.
    app.assignees = {
        Assignee{"u1", "Émile Martin", AssigneeType::Person, std::nullopt, "emile", true},
        Assignee{"u2", "Codex", AssigneeType::AiAgent, std::string("AI"), "codex", true}};
    Issue login = item<Issue>("PQ-1", "Login form keeps the typed e-mail", "in-progress", 0);
    login.workflow.priority = Priority::Critical;
    login.workflow.current_progress =
        "validating the form on blur, then the server answer for every field";
    login.labels = {"ui"};
    login.people.assignee_id = "emile";
    login.scheduling.due_date = today;
    login.scheduling.estimated_effort = EstimatedEffort::Medium;
    Issue tokens = item<Issue>("PQ-2", "Refresh tokens before they expire", "todo", 0);
    tokens.workflow.priority = Priority::High;
    // "gone" matches no label in app.labels, so this card covers an id that cannot be resolved
    // next to three that can.
    tokens.labels = {"api", "perf", "ui", "gone"};
    tokens.people.assignee_id = "codex";
    tokens.scheduling.due_date = Date{2026, 12, 19};
    tokens.scheduling.estimated_effort = EstimatedEffort::Large;
    Issue docs = item<Issue>("PQ-3", "Write the setup guide", "backlog", 0);
    docs.workflow.priority = Priority::Low;
    docs.scheduling.estimated_effort = EstimatedEffort::Small;
    Issue cache = item<Issue>("PQ-4", "Cache the avatars", "todo", 1);
    cache.scheduling.due_date = Date{2026, 12, 1};
    Issue review = item<Issue>("PQ-5", "Review the sync conflict rules", "review", 0);
    review.workflow.priority = Priority::Medium;
    app.issues = {login, tokens, docs, cache, review};
    Bug crash = item<Bug>("BUG-1", "Crash when the network drops mid-upload", "todo", 2);
    crash.workflow.priority = Priority::Critical;
    crash.labels = {"api"};
    crash.people.assignee_id = "emile";
    Bug typo = item<Bug>("BUG-2", "Typo on the welcome screen", "in-progress", 1);
    app.bugs = {crash, typo};
    return app;
}

// PQ-4 is dragged over the slot between the first two cards of "In Progress".
App board_mid_drag() {
    App app = board_app();
    app.drag = DragState{.item_id = "PQ-4",
                         .source = "todo",
                         .source_index = 1,
                         .target = drop_target::Item{"in-progress", 1}};
    return app;
}

// The total is split into one epic, two bugs and the rest as issues, so 14 gives 11 issues. It
// must be at least 3, because the subtraction is unsigned and would wrap below that.
ChannelSummary channel(std::string id, std::string name, std::string colour, std::size_t total,
                       std::size_t pending, std::size_t review) {
    ChannelSummary c{.id = std::move(id), .name = std::move(name), .colour = std::move(colour)};
    c.total_items = total;
    c.pending = pending;
    c.review = review;
    c.epics = 1;
    c.issues = total - 3;
    c.bugs = 2;
    return c;
}

// Leaves the pending, review and completed counts and the channel list at their defaults for the
// caller to fill in.
ProjectSummary summary(std::string name, std::size_t channels, std::size_t total) {
    ProjectSummary s;
    s.name = std::move(name);
    s.channel_count = channels;
    s.total_items = total;
    return s;
}

// Acme expanded, Docs without open items, one failed project and one still loading.
App dashboard_app() {
    App app;
    // The paths are the keys into the maps below. "/work/mobile" appears in neither the stats nor
    // the errors, which is what makes it the project still loading.
    app.projects = {{"/work/acme", "Acme"},
                    {"/work/docs", "Docs"},
                    {"/work/old-site", "Old site"},
                    {"/work/mobile", "Mobile"}};
    // The project totals are written by hand and have to match the channels: 14 + 9 + 5 = 28
    // items, 6 + 3 + 1 = 10 pending and 2 + 0 + 0 = 2 in review.
    ProjectSummary acme = summary("Acme", 3, 28);
    acme.channels = {channel("c1", "Backend", "#61AFEF", 14, 6, 2),
                     channel("c2", "Frontend", "##E06C75", 9, 3, 0),
                     channel("c3", "Ops", "teal", 5, 1, 0)};
    acme.pending = 10;
    acme.review = 2;
    acme.completed = 12;
    ProjectSummary docs = summary("Docs", 1, 4);
    docs.completed = 3;
    app.dashboard_stats.emplace("/work/acme", acme);
    app.dashboard_stats.emplace("/work/docs", docs);
    app.dashboard_errors.emplace("/work/old-site", "No .varnolith directory found");
    app.dashboard_expanded = {"/work/acme"};
    // Five minutes (300 seconds) before the fixed now, so the age of the data is the same on every
    // run.
    app.dashboard_refreshed_at = Timestamp{now.seconds - 5 * 60, 0};
    return app;
}

}  // namespace

Entries board_entries() {
    return {
        {"board", {1200, 800}, [] { return board_view(board_app(), today); }},
        {"board-mid-drag", {1200, 800}, [] { return board_view(board_mid_drag(), today); }},
        {"board-empty-project", {1200, 800}, [] { return board_view(App{}, today); }},
        {"dashboard", {1200, 800}, [] { return dashboard_view(dashboard_app(), now); }},
        {"dashboard-loading",
         {1200, 800},
         [] {
             // The loading flag is set on top of filled stats, so this shows a refresh over
             // existing results and not a first load.
             App app = dashboard_app();
             app.dashboard_loading = true;
             return dashboard_view(app, now);
         }},
        {"dashboard-no-projects", {1200, 800}, [] { return dashboard_view(App{}, now); }},
    };
}

}  // namespace varnolith::gallery
