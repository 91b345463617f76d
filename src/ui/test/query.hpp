#pragma once

// Element trees are data: tests find nodes by text, id or kind and read the messages their
// widgets would send, with no display.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/element.hpp"

namespace varnolith::ui::test {

// Depth first, parents before children; null when nothing matches.
inline const Node* find(const Node& root, const std::function<bool(const Node&)>& match) {
    if (match(root)) return &root;
    for (const auto& child : root.children)
        if (const Node* hit = find(*child, match)) return hit;
    return nullptr;
}

inline const Node* find_text(const Node& root, std::string_view content) {
    return find(root, [&](const Node& n) {
        return n.kind == Kind::Text && n.get<TextProps>().content == content;
    });
}

inline const Node* find_id(const Node& root, std::string_view id) {
    return find(root, [&](const Node& n) { return n.id == id; });
}

inline const Node* find_kind(const Node& root, Kind kind) {
    return find(root, [&](const Node& n) { return n.kind == kind; });
}

template <class M>
std::optional<M> message(const AnyMessage& any) {
    if (const M* m = any.get<M>()) return *m;
    return std::nullopt;
}

// A button seen from a test: the node and the message a click would send.
template <class M>
struct ButtonView {
    const Node* node;
    std::optional<M> on_press() const { return message<M>(node->get<ButtonProps>().on_press); }
};

// The first button whose content shows `label`.
template <class M>
std::optional<ButtonView<M>> find_button(const Element<M>& tree, std::string_view label) {
    const Node* hit = find(tree.node(), [&](const Node& n) {
        return n.kind == Kind::Button && find_text(n, label) != nullptr;
    });
    if (!hit) return std::nullopt;
    return ButtonView<M>{hit};
}
// The view points into the tree: a temporary tree would be gone before the view is read.
template <class M>
std::optional<ButtonView<M>> find_button(const Element<M>&& tree, std::string_view label) = delete;

// The message a text input would send when its text became `typed`.
template <class M>
std::optional<M> input_message(const Node& input, std::string typed) {
    const auto& on_input = input.get<TextInputProps>().on_input;
    if (!on_input) return std::nullopt;
    return message<M>(on_input(std::move(typed)));
}

}  // namespace varnolith::ui::test
