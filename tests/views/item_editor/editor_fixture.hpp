/*
 * Builds the App that the item editor's tests render, and finds pick lists in the resulting trees.
 * Tests start from editor_app, change the fields they care about, and pass the result of found to
 * a view. The pick list helpers accept a null node, so a list that is absent shows up as a failed
 * comparison instead of a crash.
 */
#pragma once

// An open project for the item editor's views: an epic, issues and bugs with people, labels,
// sprints and channels, and queries for the editor's pick lists and sections.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/state/app.hpp"
#include "element_query.hpp"

namespace varnolith::test {

// Works for any item type with these fields. Each item gets the channel "web", which is one of the
// channels editor_app defines.
template <class Item>
Item editor_item(std::string id, std::string title, std::string status = "todo") {
    Item item;
    item.id = std::move(id);
    item.title = std::move(title);
    item.workflow.status = std::move(status);
    item.relationships.channel_id = "web";
    return item;
}

inline Assignee fixture_assignee(std::string name, std::string alias, bool active = true) {
    Assignee a;
    // The ID is built before the alias is moved from; swapping these lines would leave the ID
    // without its alias.
    a.id = "id-" + alias;
    a.name = std::move(name);
    a.alias = std::move(alias);
    a.active = active;
    return a;
}

inline Label fixture_label(std::string id, std::string colour) {
    Label l;
    l.id = id;
    l.name = "Label " + id;
    l.colour = std::move(colour);
    return l;
}

inline Channel fixture_channel(std::string id, std::string name) {
    Channel c;
    c.id = id;
    // The ID is copied first and moved second, so that both fields hold the same text.
    c.alias = std::move(id);
    c.name = std::move(name);
    return c;
}

// Items are listed out of ID order on purpose: candidates come sorted.
inline App editor_app() {
    App app;
    app.project = ProjectFile{};
    app.assignees = {fixture_assignee("Dana", "dana"), fixture_assignee("Old Hand", "old", false),
                     fixture_assignee("Codex", "codex")};
    app.labels = {fixture_label("ui", "#E06C75"), fixture_label("api", "#zz0000")};
    Sprint now;
    now.id = "s1";
    now.name = "Sprint 1";
    // The second sprint starts as a copy, so it differs from the first in ID, name and active flag
    // alone.
    Sprint done = now;
    done.id = "s0";
    done.name = "Sprint 0";
    done.active = false;
    app.sprints = {now, done};
    app.channels = {fixture_channel("web", "Web"), fixture_channel("api", "API")};
    app.epics = {editor_item<Epic>("EPIC-1", "Checkout")};
    // Tests reach PQ-9 as issues[1] and BUG-1 as bugs[1], so a change of order here breaks them.
    app.issues = {editor_item<Issue>("PQ-10", "Tenth"), editor_item<Issue>("PQ-9", "Ninth"),
                  editor_item<Issue>("PQ-2", "Second")};
    app.bugs = {editor_item<Bug>("BUG-3", "Third bug"), editor_item<Bug>("BUG-1", "First bug")};
    return app;
}

// Dereferences the lookup without a check: the ID must exist in the app.
inline WorkItem found(const App& app, const std::string& id) { return *find_work_item(app, id); }

// The first pick list in the column whose first child reads `title`.
inline const ui::Node* pick_list_titled(const Tree& tree, std::string_view title) {
    for (const ui::Node* n : tree.of_kind(ui::Kind::Column)) {
        if (n->children.empty() || Tree::text_of(*n->children[0]) != std::string(title)) continue;
        // A column with the right title but no pick list below it does not end the search; the
        // next match is tried.
        for (const ui::Node* d : tree.descendants(n))
            if (d->kind == ui::Kind::PickList) return d;
    }
    return nullptr;
}

inline std::vector<std::string> options_of(const ui::Node* pick) {
    if (!pick) return {};
    return pick->get<ui::PickListProps>().options;
}

inline std::optional<std::string> selected_of(const ui::Node* pick) {
    if (!pick) return std::nullopt;
    return pick->get<ui::PickListProps>().selected;
}

}  // namespace varnolith::test
