/*
 * Renders the flows view and its dialog inside the whole window. flows_app builds one project with
 * flows, linked cards and loose items, and each entry changes a fresh copy of it just before
 * app_view draws it. Flow membership and order are not held in the flows themselves: each issue
 * names its flow and its parent, and the groups follow from those ids. The ids in the entries must
 * therefore match those in flows_app.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gallery.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

// A missing flow with a parent makes a chain without a flow; missing both leaves the item outside.
// The last argument counts hours after a fixed start, so 2 gives 1,765,007,200 seconds, and rising
// numbers give a stable order of age.
Issue flow_issue(std::string id, std::string title, std::optional<std::string> flow,
                 std::optional<std::string> parent, int created) {
    Issue item;
    item.id = std::move(id);
    item.title = std::move(title);
    item.workflow.status = "todo";
    item.relationships.channel_id = "default";
    item.timestamps.created_at = Timestamp{1'765'000'000 + created * 3'600, 0};
    item.scheduling.flow = {std::move(flow), std::move(parent)};
    return item;
}

// The channel is the same "default" that flow_issue uses, so flows and items appear under one
// channel.
Flow flow(std::string id, std::string name, std::uint32_t order) {
    Flow f;
    f.id = std::move(id);
    f.name = std::move(name);
    f.channel_id = "default";
    f.order = order;
    return f;
}

// Two flows, one of five cards with every kind of badge, a chain and two items outside.
App flows_app() {
    App app;
    app.project = ProjectFile{};
    app.project->project.name = "Acme Storefront";
    app.project->project.prefix = "ACME";
    app.project_path = "/home/dev/acme";
    app.active_view = ActiveView::Flows;
    Channel general;
    general.id = "default";
    general.name = "General";
    app.channels = {general};
    Assignee agent;
    agent.id = "claude";
    agent.name = "Claude Code";
    agent.type = AssigneeType::AiAgent;
    app.assignees = {agent};
    app.flows = {flow("FLOW-001", "Checkout redesign", 0), flow("FLOW-002", "Payments", 1)};
    // The first card of a group names itself as parent, as ACME-6 and ACME-7 do below. The others
    // name the card before them, which gives ACME-1 to ACME-5 in one line.
    Issue first = flow_issue("ACME-1", "Sketch the new checkout", "FLOW-001", "ACME-1", 1);
    first.description = "Wireframes for desktop and phone";
    Issue second = flow_issue("ACME-2", "Build the address form with validation and autocomplete",
                              "FLOW-001", "ACME-1", 2);
    second.requirements.acceptance_criteria = {"Postcodes are checked"};
    // This relation is stored on both sides: ACME-3 lists ACME-2 in its blocked_by.
    second.relationships.blocks = {"ACME-3"};
    Issue third = flow_issue("ACME-3", "Wire the payment step", "FLOW-001", "ACME-2", 3);
    third.relationships.blocked_by = {"ACME-2"};
    third.requirements.completion_requirements = "Tests pass";
    // Refers to the agent by id, the only identifier set on it above.
    third.people.assignee_id = "claude";
    Issue fourth = flow_issue("ACME-4", "Order summary", "FLOW-001", "ACME-3", 4);
    fourth.description = "Totals, taxes and shipping";
    Issue fifth = flow_issue("ACME-5", "Confirmation email", "FLOW-001", "ACME-4", 5);
    Issue pay = flow_issue("ACME-6", "Card tokens", "FLOW-002", "ACME-6", 6);
    pay.description = "Store no card numbers";
    // No flow, but a parent: ACME-7 starts a chain of its own and ACME-8 follows it. ACME-9 has
    // neither, so it is one of the two items outside, with BUG-1 as the other.
    Issue loose1 = flow_issue("ACME-7", "Spike: wallets", std::nullopt, "ACME-7", 7);
    Issue loose2 = flow_issue("ACME-8", "Wallet buttons", std::nullopt, "ACME-7", 8);
    Issue outside = flow_issue("ACME-9", "Update the footer links", std::nullopt, std::nullopt, 9);
    app.issues = {first, second, third, fourth, fifth, pay, loose1, loose2, outside};
    Bug bug;
    bug.id = "BUG-1";
    bug.title = "Total rounds down";
    bug.workflow.status = "todo";
    bug.relationships.channel_id = "default";
    bug.description = "Shows 9.99 for 10.00";
    // Ten hours after the start, one hour later than ACME-9, which makes the bug the newest item.
    bug.timestamps.created_at = Timestamp{1'765'000'000 + 10 * 3'600, 0};
    app.bugs = {bug};
    return app;
}

// The change is stored by value in the callback and applied to a new App on each draw. An empty
// change shows flows_app as it is.
template <class Change>
Entry entry(std::string name, ui::Size size, Change change) {
    return {std::move(name), size, [change] {
                App app = flows_app();
                change(app);
                return app_view(app, today, now);
            }};
}

}  // namespace

Entries flow_entries() {
    return {
        entry("flows-horizontal", {1200, 800}, [](App&) {}),
        entry("flows-horizontal-narrow", {760, 900}, [](App&) {}),
        entry("flows-horizontal-dragging", {1200, 800},
              [](App& a) {
                  DragState drag;
                  drag.item_id = "ACME-9";
                  // Drags the loose ACME-9 over a place in FLOW-001 next to ACME-2, so the picture
                  // shows an item from outside about to join a flow.
                  drag.target = drop_target::Flow{{"ACME-2", "FLOW-001", false}};
                  a.drag = drag;
              }),
        entry("flows-vertical", {1200, 900}, [](App& a) { a.flow_vertical = true; }),
        entry("flows-collapsed", {1200, 800},
              [](App& a) {
                  // One set holds both kinds of group: a flow by its own id, and the chain without
                  // a flow by the id of its first card.
                  a.collapsed_flow_groups = {"FLOW-001", "ACME-7"};
                  a.out_of_flow_collapsed = true;
              }),
        entry("flows-empty-project", {1200, 800},
              [](App& a) {
                  // Only the items are removed. Both flows remain, so the view has empty flows to
                  // show.
                  a.issues.clear();
                  a.bugs.clear();
              }),
        entry("flow-dialog-new", {1200, 800},
              [](App& a) {
                  // No name and no editing id are set, which separates a new flow from the edit
                  // case below.
                  a.flow_form.visible = true;
                  a.flow_form.channel_id = "default";
              }),
        entry("flow-dialog-edit", {1200, 800},
              [](App& a) {
                  a.flow_form.visible = true;
                  a.flow_form.name = "Checkout redesign";
                  a.flow_form.description = "The new one-page checkout";
                  a.flow_form.editing_id = "FLOW-001";
                  // No channel has this id, so the dialog is shown for a flow whose channel cannot
                  // be found.
                  a.flow_form.channel_id = "gone";
              }),
    };
}

}  // namespace varnolith::gallery
