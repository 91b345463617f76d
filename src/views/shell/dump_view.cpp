/*
 * Adapts ui::dump_tree to this application by giving it a function that puts messages into words.
 */
#include "views/shell/dump_view.hpp"

#include "app/message/names/describe.hpp"

namespace varnolith {

namespace {

std::string describe(const ui::AnyMessage& any) {
    // The tree holds messages with their type erased; get yields null when another type is inside.
    const Message* message = any.get<Message>();
    return message ? names::describe(*message) : "(not a Message)";
}

}  // namespace

std::string dump_view(const ui::Element<Message>& root, ui::Size window) {
    return ui::dump_tree(root.node(), describe, window);
}

std::string dump_view(const ui::Node& root, ui::Size window, const ui::Placement& placement) {
    return ui::dump_tree(root, describe, window, &placement);
}

}  // namespace varnolith
