#pragma once

// A small board: three columns' worth of issues and bugs, the lists a card reads, and queries
// over the mouse areas that carry the board's drag messages.

#include <optional>
#include <string>
#include <vector>

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "element_query.hpp"
#include "list/list_fixtures.hpp"

namespace varnolith::test {

inline constexpr Date board_today{2027, 3, 1};

// Positions are out of list order on purpose; PQ-3 and BUG-1 share a position.
inline App board_app() {
    App app;
    app.labels = {make_label("l1", "UI"), make_label("l2", "API")};
    app.sprints = {make_sprint("s1", "Sprint 1")};
    app.channels = {make_channel("c1", "Main"), make_channel("c2", "Mobile")};
    app.assignees = {make_assignee("u1", "émile", "emile")};
    app.issues = {
        make_issue("PQ-1", "Login form", "todo"), make_issue("PQ-2", "Token refresh", "todo"),
        make_issue("PQ-3", "Write docs", "in-progress"), make_issue("PQ-4", "Ship it", "done")};
    app.issues[0].scheduling.position = 2;
    app.issues[1].scheduling.position = 1;
    app.issues[2].scheduling.position = 5;
    app.issues[0].labels = {"l1"};
    app.issues[0].relationships.sprint_id = "s1";
    app.issues[0].relationships.channel_id = "c1";
    app.issues[1].relationships.channel_id = "c2";
    app.bugs = {make_bug("BUG-1", "Login crash", "in-progress"), make_bug("BUG-2", "Typo", "todo")};
    app.bugs[0].scheduling.position = 5;
    app.bugs[0].labels = {"l2"};
    app.bugs[1].scheduling.position = 0;
    return app;
}

inline std::optional<Message> sent(const ui::Node* area,
                                   ui::AnyMessage ui::MouseAreaProps::*event) {
    if (!area || area->kind != ui::Kind::MouseArea) return std::nullopt;
    const Message* m = (area->get<ui::MouseAreaProps>().*event).get<Message>();
    return m ? std::optional<Message>(*m) : std::nullopt;
}

// The mouse areas whose entering sends a message of type T, in tree order.
template <class T>
std::vector<const ui::Node*> areas_entering(const Tree& tree) {
    std::vector<const ui::Node*> out;
    for (const ui::Node* n : tree.of_kind(ui::Kind::MouseArea)) {
        const auto m = sent(n, &ui::MouseAreaProps::on_enter);
        if (m && m->get_if<T>()) out.push_back(n);
    }
    return out;
}

// Each drop zone as "status:index", in tree order.
inline std::vector<std::string> drop_zones(const Tree& tree) {
    std::vector<std::string> out;
    for (const ui::Node* n : areas_entering<msg::DragOverItem>(tree)) {
        const auto* over = sent(n, &ui::MouseAreaProps::on_enter)->get_if<msg::DragOverItem>();
        out.push_back(over->status + ":" + std::to_string(over->position));
    }
    return out;
}

inline DragState dragging(std::string id, std::optional<DropTarget> target = std::nullopt) {
    return DragState{
        .item_id = std::move(id), .source = "todo", .source_index = 0, .target = std::move(target)};
}

}  // namespace varnolith::test
