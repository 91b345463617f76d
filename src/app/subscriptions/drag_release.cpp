#include "app/subscriptions/drag_release.hpp"

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"

namespace varnolith {

std::optional<Message> drag_release_filter(const ui::Event& event, ui::EventStatus) {
    if (!std::holds_alternative<ui::event::LeftButtonReleased>(event)) return std::nullopt;
    // After a drop the drag is gone already and the cancel changes nothing.
    return Message{msg::DragCancel{}};
}

std::optional<runtime::Subscription<Message>> drag_release_subscription(const App& app) {
    if (!app.drag) return std::nullopt;
    return runtime::Subscription<Message>::on_event("drag-release", drag_release_filter);
}

}  // namespace varnolith
