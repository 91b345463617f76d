/*
 * Adds, pastes, removes and opens the attachments of an item. Adding spans three messages: a task
 * picks the file, another copies it, and the last arm records the copy; pasting needs one task
 * before the record. The item ID travels with the messages, so the record goes to the item the
 * action began with. The data folder is asked for anew at each later step, since the project may
 * have changed while a task ran.
 */
#include "app/message/attachments.hpp"
#include "app/state/app.hpp"
#include "app/tasks/attachment_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/attachment_records.hpp"
#include "app/update/context.hpp"
#include "app/update/item_changes.hpp"
#include "storage/attachments.hpp"

#include <utility>

namespace varnolith::update {
namespace {

Task on(App&, msg::AddAttachment m, const UpdateContext&) {
    // Offered whether or not a project is open; the pick is checked when it comes back.
    return tasks::pick_attachment_file_task(std::move(m.item_id));
}

Task on(App& app, msg::AttachmentFilePicked m, const UpdateContext& ctx) {
    const auto data = open_data_folder(app);
    // A message without a path ends the action silently; that is no failure.
    if (!m.path || !data) return Task::none();
    // The time is read here and handed over, so the task does not need the clock.
    return tasks::copy_attachment_task(*data, std::move(m.item_id), std::move(*m.path),
                                       ctx.clock.now());
}

Task on(App& app, msg::AttachmentFileCopied m, const UpdateContext& ctx) {
    // Checked before the data folder, so a failed copy is reported even when no project is open
    // any more.
    if (!m.result) {
        notify(app, ctx, "Failed to add attachment: " + m.result.error(), ToastLevel::Error);
        return Task::none();
    }
    const auto data = open_data_folder(app);
    // The message appears only when the record found its issue or bug; if the item has gone in the
    // meantime, nothing is said.
    if (data && record_attachment(app, ctx, *data, m.item_id, std::move(*m.result)))
        notify(app, ctx, "Attachment added", ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::RemoveAttachment m, const UpdateContext& ctx) {
    const auto data = open_data_folder(app);
    if (!data) return Task::none();
    // A file that stays keeps its record, so the user can see it is still there.
    if (auto deleted = delete_attachment_file(*data, m.item_id, m.filename); !deleted) {
        notify(app, ctx, "Failed to remove attachment: " + deleted.error().display(),
               ToastLevel::Error);
        return Task::none();
    }
    // Reached only after the file's deletion succeeded, so a record is not dropped while its file
    // is known to remain.
    if (drop_attachment_records(app, ctx, *data, m.item_id, m.filename))
        notify(app, ctx, "Attachment removed", ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::OpenAttachment m, const UpdateContext& ctx) {
    const auto data = open_data_folder(app);
    if (!data) return Task::none();
    // The path is worked out here and not in the task, so a refusal can be shown at once. Its text
    // is shown as it comes, with no prefix.
    auto file = attachment_file_to_open(*data, m.item_id, m.filename);
    if (!file) {
        notify(app, ctx, std::move(file).error(), ToastLevel::Error);
        return Task::none();
    }
    return tasks::open_attachment_task(std::move(*file));
}

Task on(App& app, msg::PasteImageAttachment m, const UpdateContext& ctx) {
    const auto data = open_data_folder(app);
    if (!data) return Task::none();
    return tasks::paste_clipboard_image_task(*data, std::move(m.item_id), ctx.clock.now());
}

Task on(App& app, msg::ClipboardImagePasted m, const UpdateContext& ctx) {
    if (!m.result) {
        // The error is shown as the task worded it, unlike the copy failure above, which gets a
        // prefix.
        notify(app, ctx, std::move(m.result).error(), ToastLevel::Error);
        return Task::none();
    }
    const auto data = open_data_folder(app);
    if (data && record_attachment(app, ctx, *data, m.item_id, std::move(*m.result)))
        notify(app, ctx, "Image pasted from clipboard", ToastLevel::Success);
    return Task::none();
}

}  // namespace

// Each struct goes to the `on` overload for its type; none is returned for a message of another
// area.
std::optional<Task> area(AreaTag<msg::attachments::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::attachments::Any>(message,
                                             [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
