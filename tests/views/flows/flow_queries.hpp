#pragma once

// Builders of flow items and a reading of the lane layouts as rows of tokens.

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "element_query.hpp"
#include "views/components/inline_icons.hpp"

namespace varnolith::flow_test {

inline Issue issue_in(std::string id, std::optional<std::string> flow,
                      std::optional<std::string> parent, int created = 0) {
    Issue issue;
    issue.id = std::move(id);
    issue.title = "Task " + issue.id;
    issue.description = "Some words";
    issue.workflow.status = "todo";
    issue.timestamps.created_at = Timestamp{1'700'000'000 + created, 0};
    issue.scheduling.flow = {std::move(flow), std::move(parent)};
    return issue;
}

// A chain A, B, C ... of `n` issues in flow `flow`, named `prefix`1, `prefix`2, ...
inline std::vector<Issue> lane_of(const std::string& flow, const std::string& prefix, int n) {
    std::vector<Issue> out;
    for (int i = 1; i <= n; ++i) {
        const std::string id = prefix + std::to_string(i);
        const std::string parent = i == 1 ? id : prefix + std::to_string(i - 1);
        out.push_back(issue_in(id, flow, parent, i));
    }
    return out;
}

inline Flow flow_named(std::string id, std::string name, std::uint32_t order = 0) {
    Flow flow;
    flow.id = std::move(id);
    flow.name = std::move(name);
    flow.channel_id = "default";
    flow.order = order;
    return flow;
}

inline Epic epic_of(std::string id, std::optional<std::string> description = std::nullopt) {
    Epic epic;
    epic.id = std::move(id);
    epic.description = std::move(description);
    return epic;
}

// What a flow drop area announces, as "drop(after|flow|remove)".
inline std::optional<std::string> announced(const ui::Node& n) {
    if (n.kind != ui::Kind::MouseArea) return std::nullopt;
    const Message* enter = n.get<ui::MouseAreaProps>().on_enter.get<Message>();
    const auto* over = enter ? enter->get_if<msg::DragOverFlow>() : nullptr;
    if (!over) return std::nullopt;
    const FlowDropTarget& t = over->target;
    return "drop(" + t.after_item_id.value_or("-") + "|" + t.flow_id.value_or("-") +
           (t.remove_from_flow ? "|remove" : "") + ")";
}

// The item a card shows, from the drag its press starts.
inline std::optional<std::string> card_of(const ui::Node& n) {
    if (n.kind != ui::Kind::MouseArea) return std::nullopt;
    const Message* press = n.get<ui::MouseAreaProps>().on_press.get<Message>();
    const auto* start = press ? press->get_if<msg::DragStart>() : nullptr;
    if (!start) return std::nullopt;
    return "[" + start->item_id + "]";
}

// One token per piece, in tree order: a card as "[ID]", every other text as itself, ">" a plain
// right arrow, "v" a down arrow, "wrap" a wrap arrow, and each drop area's announcement in front
// of what it holds.
inline std::string tokens(const ui::NodePtr& row) {
    const test::Tree tree(row);
    std::string out;
    auto put = [&](const std::string& t) { out += (out.empty() ? "" : " ") + t; };
    std::unordered_set<const ui::Node*> skipped;
    for (const ui::Node* n : tree.nodes()) {
        if (skipped.contains(n)) continue;
        if (auto card = card_of(*n)) {
            put(*card);
            for (const ui::Node* inner : tree.descendants(n)) skipped.insert(inner);
            continue;
        }
        if (auto target = announced(*n)) put(*target);
        if (auto text = test::Tree::text_of(*n)) put(*text);
        if (n->kind != ui::Kind::Svg) continue;
        const ui::SvgHandle& h = n->get<ui::SvgProps>().handle;
        if (h == icons::arrow_right()) put(">");
        if (h == icons::arrow_down()) put("v");
        if (h == icons::wrap_arrow_lower()) put("wrap");
    }
    return out;
}

// The rows of the first lazy column of a tree, each read as tokens; empty rows are left out.
inline std::vector<std::string> lazy_rows(const test::Tree& tree) {
    std::vector<std::string> rows;
    const auto lazy = tree.of_kind(ui::Kind::LazyColumn);
    if (lazy.empty()) return rows;
    const auto& props = lazy.front()->get<ui::LazyColumnProps>();
    for (std::size_t i = 0; i < props.count; ++i) {
        const ui::NodePtr row = props.build(i);
        std::string t = tokens(row);
        if (!t.empty()) rows.push_back(std::move(t));
    }
    return rows;
}

}  // namespace varnolith::flow_test
