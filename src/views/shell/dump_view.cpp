#include "views/shell/dump_view.hpp"

#include "app/message/names/describe.hpp"
#include "ui/dump_tree.hpp"

namespace varnolith {

std::string dump_view(const ui::Element<Message>& root, ui::Size window) {
    const auto describe = [](const ui::AnyMessage& any) -> std::string {
        const Message* message = any.get<Message>();
        return message ? names::describe(*message) : "(not a Message)";
    };
    return ui::dump_tree(root.node(), describe, window);
}

}  // namespace varnolith
