#include "app/message/external_changes.hpp"
#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/disk_reread.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_locate.hpp"
#include "app/update/item_merge.hpp"
#include "storage/beneath.hpp"
#include "storage/paths.hpp"

namespace varnolith::update {
namespace {

// Writes the merged version where its channel puts it; a copy the outside writer left in another
// channel folder goes, so the item is not listed twice.
template <class Item>
Result<void, StorageError> write_kept(App& app, const std::filesystem::path& data, Item item,
                                      const std::optional<std::filesystem::path>& found_at) {
    auto written = write_item_now(app, data, item);
    if (written && found_at) {
        const auto now_at = data / channel_folder_for(app.channels, item.relationships.channel_id) /
                            ItemKind<Item>::folder / (item.id + ".yaml");
        std::error_code ec;
        if (!std::filesystem::equivalent(*found_at, now_at, ec) && !ec)
            if (const auto relative = relative_below(data, *found_at))
                static_cast<void>(remove_file_beneath(data, *relative));
    }
    auto& list = ItemKind<Item>::list(app);
    if (Item* listed = find_item(list, item.id))
        *listed = std::move(item);
    else
        list.push_back(std::move(item));
    return written;
}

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
    const WorkItem mine = with_editor_edits(app, conflict.pending.value_or(base));
    const FoundItemFile disk = find_item_file_any_kind(app, *data, conflict.item_id, true);
    WorkItem kept = disk.item ? merge_item(base, mine, *disk.item) : mine;
    const Timestamp now = ctx.clock.now();
    std::optional<std::filesystem::path> found_at;
    if (disk.exists) found_at = disk.file;
    const bool saved = std::visit(
        [&](auto& item) {
            using Item = std::decay_t<decltype(item)>;
            item.timestamps.updated_at = now;
            auto written = write_kept(app, *data, item, found_at);
            if (!written) notify_save_failure(app, ctx, ItemKind<Item>::word, written.error());
            return written.has_value();
        },
        kept);
    if (!saved) return Task::none();
    restore_external_version(app, kept);
    sync_editor_marks(app, kept);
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
    if (conflict.external) {
        if (const auto data = open_data_folder(app))
            conflict.external = find_item_file_any_kind(app, *data, conflict.item_id, true).item;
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
