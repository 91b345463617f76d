#pragma once

// Queries the header views' tests share: every message a tree's buttons send, and the remove
// button beside a chip's text.

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "element_query.hpp"

namespace varnolith::test {

// What every enabled button and mouse area of the tree sends, in tree order.
inline std::vector<Message> sent_messages(const Tree& tree) {
    std::vector<Message> out;
    for (const ui::Node* n : tree.nodes())
        if (auto m = pressed(n)) out.push_back(*m);
    return out;
}

inline bool sends(const Tree& tree, const Message& expected) {
    const std::vector<Message> all = sent_messages(tree);
    return std::find(all.begin(), all.end(), expected) != all.end();
}

// The buttons whose only text is `text`, in tree order.
inline std::vector<const ui::Node*> buttons_reading(const Tree& tree, std::string_view text) {
    std::vector<const ui::Node*> out;
    for (const ui::Node* n : tree.of_kind(ui::Kind::Button))
        if (tree.texts_under(n) == std::vector<std::string>{std::string(text)}) out.push_back(n);
    return out;
}

// The child after `node` in its parent; null when it is the last one or not in the tree.
inline const ui::Node* next_sibling(const Tree& tree, const ui::Node* node) {
    for (const ui::Node* n : tree.nodes())
        for (std::size_t i = 0; i + 1 < n->children.size(); ++i)
            if (n->children[i].get() == node) return n->children[i + 1].get();
    return nullptr;
}

// The message of the last child of the row that holds `text` (a chip's remove button).
inline std::optional<Message> chip_remove(const Tree& tree, std::string_view text) {
    for (const ui::Node* n : tree.of_kind(ui::Kind::Row)) {
        const std::vector<std::string> texts = tree.texts_under(n);
        if (n->children.size() == 2 && texts.size() == 1 && texts[0] == text)
            return pressed(n->children[1].get());
    }
    return std::nullopt;
}

}  // namespace varnolith::test
