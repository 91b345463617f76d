#include "app/message/external_changes.hpp"
#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/state/item_locate.hpp"
#include "app/state/item_merge.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/disk_reread.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/invalid_listing.hpp"
#include "app/update/item_changes.hpp"

namespace varnolith::update {
namespace {

Task on(App& app, msg::FilesChangedOnDisk m, const UpdateContext& ctx) {
    handle_files_changed(app, ctx, m.change);
    return Task::none();
}

Task on(App& app, msg::ReloadProject, const UpdateContext& ctx) {
    reload_project(app, ctx);
    return Task::none();
}

// The user's unsaved edits and the field change that raised the conflict go over the version on
// disk as it is now; every field the user did not change stays as the outside writer left it.
// A file deleted or broken outside is written again from the editor's version: the user asked.
Task on(App& app, msg::ConflictKeepMine, const UpdateContext& ctx) {
    if (!app.conflict) return Task::none();
    ConflictState conflict = std::move(*app.conflict);
    app.conflict.reset();
    const auto data = open_data_folder(app);
    if (!data || !app.editor_base || app.editing_item_id != conflict.item_id) {
        discard_item_editor(app);
        notify(app, ctx, "Item was deleted externally. Your changes were discarded.",
               ToastLevel::Warning);
        return Task::none();
    }
    const WorkItem& base = *app.editor_base;
    WorkItem mine = with_editor_edits(app, conflict.pending.value_or(base));
    std::optional<WorkItem> kept;
    std::visit(
        [&](auto& item) {
            using Item = std::decay_t<decltype(item)>;
            item.timestamps.updated_at = ctx.clock.now();
            app.item_write_order->announce(ItemKind<Item>::type, item.id);
            // The user chose: a file gone or broken outside is written again.
            const ItemWrite<Item> write = write_item_over_disk(
                *data, app.channels, std::get<Item>(base), item, WhenNotReadable::Write);
            if (write.outcome != ItemWriteOutcome::Written) {
                apply_item_write(app, ctx, write, item);
                return;
            }
            unlist_invalid_item_file(app, write.file);  // a broken file written over reads again
            auto& list = ItemKind<Item>::list(app);
            if (Item* listed = find_item(list, item.id))
                *listed = write.item;
            else
                list.push_back(write.item);
            kept = WorkItem{write.item};
        },
        mine);
    if (!kept) return Task::none();
    restore_external_version(app, *kept);
    sync_editor_marks(app, *kept);
    notify(app, ctx, "Your changes have been saved.", ToastLevel::Success);
    return Task::none();
}

// Takes the version on disk as it is; nothing is written, so nothing newer is overwritten and
// no key the application does not know is dropped from the file.
Task on(App& app, msg::ConflictUseExternal, const UpdateContext& ctx) {
    if (!app.conflict) return Task::none();
    ConflictState conflict = std::move(*app.conflict);
    app.conflict.reset();
    // The version on disk now: the file may have changed again since the conflict was raised.
    bool unreadable = false;
    if (const auto data = open_data_folder(app)) {
        if (conflict.external) {
            conflict.external = find_item_file_any_kind(app, *data, conflict.item_id, true).item;
        } else {
            const FoundItemFile found =
                find_item_file_any_kind(app, *data, conflict.item_id, false);
            unreadable = found.exists && !found.item;
        }
    }
    if (!conflict.external) {
        if (const auto listed = find_work_item(app, conflict.item_id)) {
            with_item_kind(work_item_type(*listed), [&](auto type) {
                using Item = typename decltype(type)::type;
                std::erase_if(ItemKind<Item>::list(app),
                              [&](const Item& item) { return item.id == conflict.item_id; });
            });
        }
        discard_item_editor(app);
        // A file that does not read is left for the invalid-files list; it was never deleted.
        if (unreadable)
            notify(app, ctx,
                   conflict.item_id +
                       " could not be read and was left as it is. Your changes were discarded.",
                   ToastLevel::Warning);
        else
            notify(app, ctx, "Item was deleted externally. Offcanvas closed.", ToastLevel::Warning);
        return Task::none();
    }
    const WorkItem& external = *conflict.external;
    std::visit(
        [&](const auto& item) {
            using Item = std::decay_t<decltype(item)>;
            if (Item* listed = find_item(ItemKind<Item>::list(app), item.id)) *listed = item;
            app.editor_loaded_at = item.timestamps.updated_at;
            if (const auto data = open_data_folder(app)) {
                if (auto file = locate_item_file(*data, ItemKind<Item>::folder, item.id))
                    app.editor_file_path = std::move(file);
            }
        },
        external);
    restore_external_version(app, external);
    refresh_after_save(app);
    notify(app, ctx, "Restored external version. Your edits were discarded.", ToastLevel::Info);
    return Task::none();
}

// Puts the choice off: the editor and its draft stay, with the listed copy of an item deleted
// outside, and the next save asks again.
Task on(App& app, msg::ConflictDismiss, const UpdateContext&) {
    app.conflict.reset();
    return Task::none();
}

}  // namespace

std::optional<Task> area(AreaTag<msg::external_changes::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::external_changes::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
