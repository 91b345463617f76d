/*
 * Routes item-field messages to the functions that carry them out. The area function passes the
 * message to apply_arms, which calls back with the concrete message type, and overload resolution
 * then picks the matching handler. Most handlers only unpack the message and forward its parts;
 * deletion is the exception, as it takes two messages with a confirmation dialog between them.
 */
#include <memory>

#include "app/message/item_fields.hpp"
#include "app/state/app.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/item_field_changes.hpp"
#include "app/update/item_removal.hpp"

namespace varnolith::update {
namespace {

Task on(App& app, msg::ChangeItemPriority m, const UpdateContext& ctx) {
    return set_item_priority(app, ctx, m.item_id, m.priority);
}

// Messages arrive by value, so a handler may move the field it passes on. The ID stays intact,
// being a separate member.
Task on(App& app, msg::ChangeItemAssignee m, const UpdateContext& ctx) {
    return set_item_assignee(app, ctx, m.item_id, std::move(m.assignee_id));
}

Task on(App& app, msg::ChangeItemReporter m, const UpdateContext& ctx) {
    return set_item_reporter(app, ctx, m.item_id, std::move(m.reporter_id));
}

Task on(App& app, msg::ChangeItemSprint m, const UpdateContext& ctx) {
    return set_item_sprint(app, ctx, m.item_id, std::move(m.sprint_id));
}

Task on(App& app, msg::ChangeItemEpic m, const UpdateContext& ctx) {
    return set_item_epic(app, ctx, m.item_id, std::move(m.epic_id));
}

Task on(App& app, msg::ChangeItemResolution m, const UpdateContext& ctx) {
    return set_item_resolution(app, ctx, m.item_id, m.resolution);
}

Task on(App& app, msg::ChangeItemEffort m, const UpdateContext& ctx) {
    return set_item_effort(app, ctx, m.item_id, m.effort);
}

Task on(App& app, msg::MoveItemToChannel m, const UpdateContext& ctx) {
    return move_item_to_channel(app, ctx, m.item_id, std::move(m.channel_id));
}

Task on(App& app, msg::AddItemLabel m, const UpdateContext& ctx) {
    return add_item_label(app, ctx, m.item_id, m.label_id);
}

Task on(App& app, msg::RemoveItemLabel m, const UpdateContext& ctx) {
    return remove_item_label(app, ctx, m.item_id, m.label_id);
}

// Deletes nothing yet. The dialog is given a ready-made DeleteItemConfirmed with the same ID, so
// the later step acts on the item that was asked about even if the selection changes meanwhile.
Task on(App& app, msg::DeleteItemRequested m, const UpdateContext&) {
    const std::string title = item_title_for_confirm(app, m.item_id);
    show_confirm_dialog(app.confirm_dialog, "Delete Item",
                        "Are you sure you want to delete \"" + title + "\"?",
                        std::make_shared<const Message>(msg::DeleteItemConfirmed{m.item_id}));
    return Task::none();
}

// The second step, which does the removal. Its result is dropped, so this handler reports nothing
// of its own.
Task on(App& app, msg::DeleteItemConfirmed m, const UpdateContext& ctx) {
    (void)delete_item(app, ctx, m.item_id);
    return Task::none();
}

}  // namespace

// The AreaTag parameter carries no data and only selects this overload among the areas. The
// payload is moved into its handler, so the caller should not read the message's contents
// afterwards.
std::optional<Task> area(AreaTag<msg::item_fields::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::item_fields::Any>(message,
                                             [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
