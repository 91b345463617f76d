/*
 * Renders the item editor inside the whole window for an epic, an issue and a bug. Each draw
 * follows the same path: project builds the sample data, open loads one item into the editor
 * fields, the entry's change adjusts the state, and app_view draws it. The change has to come
 * last, because it overrides what open has set and edits records that project has created. The
 * builders above project keep ids consistent, since the records refer to each other by id.
 */
#include <string>
#include <utility>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

// Puts each item in channel "web", so project has to define a channel with that id.
template <class Item>
Item item(std::string id, std::string title, std::string status) {
    Item i;
    i.id = std::move(id);
    i.title = std::move(title);
    i.workflow.status = std::move(status);
    i.relationships.channel_id = "web";
    return i;
}

Assignee assignee(std::string name, std::string alias) {
    Assignee a;
    // The alias serves as the id too. It is copied here first, because the last assignment moves
    // it away; the label and channel builders below use their id twice in the same order.
    a.id = alias;
    a.name = std::move(name);
    a.alias = std::move(alias);
    return a;
}

Label label(std::string id, std::string colour) {
    Label l;
    l.id = id;
    l.name = std::move(id);
    l.colour = std::move(colour);
    return l;
}

Channel channel(std::string id, std::string name) {
    Channel c;
    c.id = id;
    c.alias = std::move(id);
    c.name = std::move(name);
    return c;
}

// The records form a small web: ACME-12 belongs to EPIC-3 and sprint s1, blocks ACME-14 and is
// what BUG-7 waits for. Renaming an id means changing it wherever it is referred to, including in
// the entries below.
App project() {
    App app;
    app.projects.push_back({.path = "/home/dev/shop", .name = "Acme Storefront"});
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    app.project_path = "/home/dev/shop";
    app.active_view = ActiveView::List;
    app.assignees = {assignee("Dana Reyes", "dana"), assignee("Codex", "codex")};
    app.labels = {label("frontend", "#3B82F6"), label("urgent", "#EF4444"), label("ux", "#10B981")};
    Sprint sprint;
    sprint.id = "s1";
    sprint.name = "Sprint 14";
    app.sprints = {sprint};
    app.channels = {channel("web", "Web"), channel("api", "API")};

    Epic epic = item<Epic>("EPIC-3", "Checkout redesign", "in-progress");
    epic.workflow.priority = Priority::High;
    epic.people.reporter_id = "dana";
    epic.labels = {"ux"};
    // Must stay the first epic, because the "editor-epic-links" entry reaches it as epics[0].
    app.epics.push_back(epic);

    Issue issue = item<Issue>("ACME-12", "Checkout button overlaps total", "done");
    issue.description = "On narrow windows the button covers the order total.";
    issue.workflow.priority = Priority::Medium;
    issue.workflow.resolution = Resolution::Fixed;
    issue.scheduling.estimated_effort = EstimatedEffort::Small;
    // Assigns the whole people record, so fields not named here go back to their defaults.
    issue.people = {.reporter_id = "dana", .assignee_id = "codex"};
    issue.relationships.epic_id = "EPIC-3";
    issue.relationships.sprint_id = "s1";
    // Only this side of the relation is stored; ACME-14 below has no blocked_by of its own.
    issue.relationships.blocks = {"ACME-14"};
    issue.labels = {"frontend", "urgent"};
    // One link without a title and one with, to cover both ways of naming a link.
    issue.external_links = {
        {.link_type = LinkType::PullRequest,
         .url = "https://git.example.com/acme/storefront/pull/481",
         .title = std::nullopt},
        {.link_type = LinkType::Design, .url = "https://design.example.com/f/1", .title = "Mock"}};
    issue.attachments.emplace_back().filename = "overlap.png";
    app.issues.push_back(issue);
    app.issues.push_back(item<Issue>("ACME-14", "Show the total above the fold", "todo"));

    Bug bug = item<Bug>("BUG-7", "Cart badge shows a stale count", "blocked");
    bug.workflow.priority = Priority::Critical;
    // No assignee has this id or alias, so the bug covers a person who can no longer be found.
    bug.people.assignee_id = "gone";
    bug.relationships.blocked_by = {"ACME-12"};
    app.bugs.push_back(bug);
    return app;
}

// Sets the edited id even when no item has it; title and description then keep their previous
// values.
void open(App& app, const std::string& id) {
    app.editing_item_id = id;
    if (auto found = find_work_item(app, id)) {
        app.editor_title = work_item_title(*found);
        std::visit(
            [&](const auto& i) {
                // The visitor is generic because the description is read the same way from each
                // kind of item. A missing one gives an empty editor, as for EPIC-3 and BUG-7,
                // which have none here.
                app.editor_description_editor = ui::EditorContent(i.description.value_or(""));
            },
            *found);
    }
}

// Tall pictures show a whole panel without scrolling.
template <class Change>
Entry editor_entry(std::string name, std::string id, Change change, float height = 800) {
    // Captures the id and the change by value, as both outlive this call inside the entry. The
    // width is fixed, and only the height varies.
    return {std::move(name), {1200, height}, [id, change] {
                App app = project();
                open(app, id);
                change(app);
                return app_view(app, today, now);
            }};
}

}  // namespace

Entries editor_entries() {
    auto as_is = [](App&) {};
    auto all_open = [](App& a) {
        a.editor_relationships_open = true;
        a.editor_ai_agent_open = true;
    };
    return {
        editor_entry("editor-epic", "EPIC-3", as_is),
        editor_entry("editor-epic-links", "EPIC-3",
                     [](App& a) {
                         // Changes the stored epic and not an editor field, so it has to be the
                         // epic that is open, EPIC-3.
                         a.epics[0].external_links = {{.link_type = LinkType::Documentation,
                                                       .url = "https://docs.example.com/checkout",
                                                       .title = std::nullopt}};
                         a.editor_relationships_open = true;
                     }),
        editor_entry("editor-issue", "ACME-12", as_is),
        editor_entry(
            "editor-issue-open", "ACME-12",
            [](App& a) {
                a.editor_relationships_open = true;
                // A link that has only been started, with nothing after the scheme.
                a.editor_link_url = "https://";
            },
            1900),
        editor_entry(
            "editor-issue-agent", "ACME-12",
            [](App& a) {
                a.editor_ai_agent_open = true;
                a.editor_skills = {"rust", "testing"};
                // The picker is tied to an item by id, so this must be the id of the item being
                // edited. The same goes for the countdown on BUG-7 below.
                a.capture_picker_item = "ACME-12";
            },
            2000),
        editor_entry(
            "editor-bug", "BUG-7",
            [all_open](App& a) {
                // Opens both sections first and then adds a countdown at 3, so the picture shows
                // it in a fully unfolded editor.
                all_open(a);
                a.capture_countdown = CaptureCountdown{"BUG-7", 3};
            },
            2200),
        editor_entry(
            "editor-bug-collapsed", "BUG-7", [](App& a) { a.editor_supporting_info_open = false; },
            1100),
        editor_entry("editor-split", "ACME-12",
                     [](App& a) {
                         a.split_screen_enabled = true;
                         a.text_size = TextSize::Small;
                     }),
        editor_entry("editor-extra-large", "ACME-12",
                     [](App& a) { a.text_size = TextSize::ExtraLarge; }),
    };
}

}  // namespace varnolith::gallery
