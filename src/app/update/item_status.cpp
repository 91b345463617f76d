/*
 * Changes item statuses and follows a drag from its start to its end. DragStart fills `app.drag`
 * without a target, hovering sets the target, leaving clears it, and then either drop_dragged_item
 * takes over or a cancel discards the drag. `area` picks the handler by the message's type,
 * through the overloads of `on`.
 */
#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/change_item_status.hpp"
#include "app/update/context.hpp"
#include "app/update/drops.hpp"

namespace varnolith::update {
namespace {

Task on(App& app, msg::ChangeItemStatus m, const UpdateContext& ctx) {
    change_item_status(app, ctx, m.item_id, m.status);
    return Task::none();
}

Task on(App& app, msg::SetItemStatus m, const UpdateContext& ctx) {
    // Unlike the message above, this one marks the change as not coming from the editor.
    change_item_status(app, ctx, m.item_id, m.status, StatusChangeMode{.from_editor = false});
    return Task::none();
}

Task on(App& app, msg::DragStart m, const UpdateContext&) {
    // A new drag replaces the one recorded before and has no target until something is hovered.
    app.drag = DragState{std::move(m.item_id), std::move(m.source), m.source_index, std::nullopt};
    return Task::none();
}

// Hovering only names a target while something is dragged.
Task aim(App& app, DropTarget target) {
    // Each hover replaces the target before it, so moving from a column onto an item leaves only
    // the item.
    if (app.drag) app.drag->target = std::move(target);
    return Task::none();
}

Task on(App& app, msg::DragOverColumn m, const UpdateContext&) {
    return aim(app, drop_target::Column{std::move(m.status)});
}

Task on(App& app, msg::DragOverItem m, const UpdateContext&) {
    return aim(app, drop_target::Item{std::move(m.status), m.position});
}

Task on(App& app, msg::DragOverFlow m, const UpdateContext&) {
    return aim(app, drop_target::Flow{std::move(m.target)});
}

Task on(App& app, msg::DragOverListGroup m, const UpdateContext&) {
    return aim(app, drop_target::ListGroup{std::move(m.key), m.field});
}

Task on(App& app, msg::DragLeave, const UpdateContext&) {
    // The drag itself stays, so the next hover can name a new target.
    if (app.drag) app.drag->target.reset();
    return Task::none();
}

Task on(App& app, msg::DragDrop, const UpdateContext& ctx) { return drop_dragged_item(app, ctx); }

Task on(App& app, msg::DragCancel, const UpdateContext&) {
    app.drag.reset();
    return Task::none();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::item_status::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::item_status::Any>(message,
                                             [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
