#pragma once

// Message: everything that can happen to the application. Each area lists its variants in its
// own header; a Message is built from any of them (`Message{msg::WindowResized{800, 600}}`).

#include <utility>
#include <variant>

#include "app/message/area.hpp"
#include "app/message/channels.hpp"
#include "app/message/create_item.hpp"
#include "app/message/dashboard.hpp"
#include "app/message/global_settings.hpp"
#include "app/message/invalid_files.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/items.hpp"
#include "app/message/knowledge.hpp"
#include "app/message/new_project.hpp"
#include "app/message/notifications.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/project_lists.hpp"
#include "app/message/project_settings.hpp"
#include "app/message/terminals.hpp"
#include "app/message/view_filters.hpp"
#include "app/message/window.hpp"

namespace varnolith {

template <class... Areas>
struct MessageOf {
    std::variant<Areas...> area;

    template <class V, class A = typename msg::detail::area_of<std::decay_t<V>, Areas...>::type>
    MessageOf(V&& variant) : area(std::in_place_type<A>, std::forward<V>(variant)) {}

    // The variant struct V, when this message is one.
    template <class V>
    const V* get_if() const {
        using A = typename msg::detail::area_of<V, Areas...>::type;
        const A* a = std::get_if<A>(&area);
        return a ? std::get_if<V>(a) : nullptr;
    }
};

// The areas in the order of the message index.
struct Message : MessageOf<msg::window::Any,
                           msg::project_opening::Any,
                           msg::items::Any,
                           msg::create_item::Any,
                           msg::item_fields::Any,
                           msg::item_editor::Any,
                           msg::new_project::Any,
                           msg::notifications::Any,
                           msg::project_lists::Any,
                           msg::project_settings::Any,
                           msg::view_filters::Any,
                           msg::global_settings::Any,
                           msg::terminals::Any,
                           msg::knowledge::Any,
                           msg::channels::Any,
                           msg::invalid_files::Any,
                           msg::dashboard::Any> {
    using MessageOf::MessageOf;

    // Out of line: copying or destroying the nested variants is a large instantiation, and
    // nearly every file of the application handles messages.
    Message(const Message&);
    Message(Message&&) noexcept;
    Message& operator=(const Message&);
    Message& operator=(Message&&) noexcept;
    ~Message();

    // Lets the view toolkit leave a row alone when its messages did not change. Variants with
    // == compare by value and those without data are all alike; any other variant is unlike
    // every other message, so a row sending it is refreshed on each pass (never left stale).
    friend bool operator==(const Message& a, const Message& b);
};

}  // namespace varnolith
