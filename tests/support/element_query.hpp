#pragma once

// Reads a view's element tree as data: its texts, its controls and the messages they carry.
// Lazy columns are built row by row in full and responsive nodes at a given size, so a test sees
// every element the view can show.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith::test {

class Tree {
public:
    explicit Tree(ui::NodePtr root, ui::Size size = {1200, 800}) : root_(std::move(root)) {
        walk(*root_, size);
    }
    template <class M>
    explicit Tree(const ui::Element<M>& element, ui::Size size = {1200, 800})
        : Tree(element.share(), size) {}

    const ui::Node& root() const { return *root_; }
    // Every node, depth first, parents before their children.
    const std::vector<const ui::Node*>& nodes() const { return order_; }

    // The texts of the tree in order: plain texts, and rich texts with their spans joined.
    std::vector<std::string> texts() const { return texts_under(nullptr); }
    bool has_text(std::string_view text) const { return find_text(text) != nullptr; }
    const ui::Node* find_text(std::string_view text) const {
        for (const ui::Node* n : order_)
            if (text_of(*n) == std::optional<std::string>(std::string(text))) return n;
        return nullptr;
    }
    // The texts inside one node of this tree (the node itself included).
    std::vector<std::string> texts_under(const ui::Node* within) const {
        std::vector<std::string> out;
        for (const ui::Node* n : descendants(within))
            if (auto t = text_of(*n)) out.push_back(std::move(*t));
        return out;
    }

    std::vector<const ui::Node*> of_kind(ui::Kind kind) const {
        std::vector<const ui::Node*> out;
        for (const ui::Node* n : order_)
            if (n->kind == kind) out.push_back(n);
        return out;
    }
    const ui::Node* with_id(std::string_view id) const {
        for (const ui::Node* n : order_)
            if (n->id == id) return n;
        return nullptr;
    }
    // The innermost button (or mouse area) that holds a text equal to `text`.
    const ui::Node* button_with_text(std::string_view text) const {
        const ui::Node* found = nullptr;
        for (const ui::Node* n : order_) {
            if (n->kind != ui::Kind::Button && n->kind != ui::Kind::MouseArea) continue;
            for (const std::string& t : texts_under(n))
                if (t == text) found = n;
        }
        return found;
    }
    // The node and everything under it, in tree order; null: the whole tree.
    std::vector<const ui::Node*> descendants(const ui::Node* within) const {
        if (!within) return order_;
        std::vector<const ui::Node*> out;
        std::size_t i = 0;
        while (i < order_.size() && order_[i] != within) ++i;
        if (i == order_.size()) return out;
        const std::size_t end = i + 1 + subtree_sizes_[i];
        for (; i < end; ++i) out.push_back(order_[i]);
        return out;
    }

    static std::optional<std::string> text_of(const ui::Node& n) {
        if (n.kind == ui::Kind::Text) return n.get<ui::TextProps>().content.str();
        if (n.kind == ui::Kind::RichText) {
            std::string joined;
            for (const ui::Span& s : n.get<ui::RichTextProps>().spans) joined += s.text;
            return joined;
        }
        return std::nullopt;
    }

private:
    std::size_t walk(const ui::Node& n, ui::Size size) {
        const std::size_t at = order_.size();
        order_.push_back(&n);
        subtree_sizes_.push_back(0);
        std::size_t below = 0;
        for (const ui::NodePtr& c : n.children) below += walk(*c, size);
        if (n.kind == ui::Kind::LazyColumn) {
            const auto& lazy = n.get<ui::LazyColumnProps>();
            for (std::size_t row = 0; row < lazy.count; ++row) {
                built_.push_back(lazy.build(row));
                below += walk(*built_.back(), size);
            }
        } else if (n.kind == ui::Kind::Responsive) {
            built_.push_back(n.get<ui::ResponsiveProps>().build(size));
            below += walk(*built_.back(), size);
        }
        subtree_sizes_[at] = below;
        return below + 1;
    }

    ui::NodePtr root_;
    std::vector<ui::NodePtr> built_;
    std::vector<const ui::Node*> order_;
    std::vector<std::size_t> subtree_sizes_;
};

// The text input or text editor whose placeholder is `placeholder`.
inline const ui::Node* input_with_placeholder(const Tree& tree, std::string_view placeholder) {
    for (const ui::Node* n : tree.nodes()) {
        if (n->kind == ui::Kind::TextInput &&
            n->get<ui::TextInputProps>().placeholder == placeholder)
            return n;
        if (n->kind == ui::Kind::TextEditor &&
            n->get<ui::TextEditorProps>().placeholder == placeholder)
            return n;
    }
    return nullptr;
}

// The message a control's handler gave, as the view's message type (the application's unless
// a test names its own); none when it gave another.
template <class M = Message>
std::optional<M> as_message(const ui::AnyMessage& sent) {
    const M* m = sent.get<M>();
    return m ? std::optional<M>(*m) : std::nullopt;
}

// What pressing a button or mouse area sends; none when it is disabled.
template <class M = Message>
std::optional<M> pressed(const ui::Node* control) {
    if (!control) return std::nullopt;
    const ui::AnyMessage* any = nullptr;
    if (control->kind == ui::Kind::Button) any = &control->get<ui::ButtonProps>().on_press;
    if (control->kind == ui::Kind::MouseArea) any = &control->get<ui::MouseAreaProps>().on_press;
    if (!any) return std::nullopt;
    return as_message<M>(*any);
}

// What the button holding `text` sends.
template <class M = Message>
std::optional<M> pressed(const Tree& tree, std::string_view text) {
    return pressed<M>(tree.button_with_text(text));
}

// What typing so that a text input holds `text` sends; none when the input is read-only.
template <class M = Message>
std::optional<M> typed(const ui::Node* input, std::string text) {
    if (!input || input->kind != ui::Kind::TextInput) return std::nullopt;
    const auto& on_input = input->get<ui::TextInputProps>().on_input;
    if (!on_input) return std::nullopt;
    return as_message<M>(on_input(std::move(text)));
}

// What an edit replacing a text editor's whole text with `text` sends.
template <class M = Message>
std::optional<M> edited(const ui::Node* editor, std::string text) {
    if (!editor || editor->kind != ui::Kind::TextEditor) return std::nullopt;
    const auto& props = editor->get<ui::TextEditorProps>();
    if (!props.on_action) return std::nullopt;
    return as_message<M>(
        props.on_action(ui::editor::Edit{0, props.content.text().size(), std::move(text)}));
}

// What flipping a checkbox or toggler to `value` sends; none when it is disabled.
template <class M = Message>
std::optional<M> toggled(const ui::Node* control, bool value) {
    if (!control) return std::nullopt;
    std::function<ui::AnyMessage(bool)> on_toggle;
    if (control->kind == ui::Kind::Checkbox)
        on_toggle = control->get<ui::CheckboxProps>().on_toggle;
    if (control->kind == ui::Kind::Toggler) on_toggle = control->get<ui::TogglerProps>().on_toggle;
    if (!on_toggle) return std::nullopt;
    return as_message<M>(on_toggle(value));
}

// What choosing option `index` of a pick list sends; none when it is disabled.
template <class M = Message>
std::optional<M> picked(const ui::Node* pick, std::size_t index) {
    if (!pick || pick->kind != ui::Kind::PickList) return std::nullopt;
    const auto& on_select = pick->get<ui::PickListProps>().on_select;
    if (!on_select) return std::nullopt;
    return as_message<M>(on_select(index));
}

}  // namespace varnolith::test
