#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/update/context.hpp"
#include "app/update/disk_changes.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/item_changes.hpp"
#include "app/update/item_locate.hpp"
#include "app/message/external_changes.hpp"

namespace varnolith::update {
namespace {

template <class Item>
bool keep_mine(App& app, const UpdateContext& ctx, const std::filesystem::path& data,
               const std::string& id, const std::optional<std::string>& description) {
    Item* item = find_item(ItemKind<Item>::list(app), id);
    if (!item) return false;
    const Timestamp now = ctx.clock.now();
    item->title = app.editor_title;
    item->description = description;
    item->timestamps.updated_at = now;
    app.editor_loaded_at = now;
    auto written = write_item_now(app, data, *item);
    refresh_after_save(app);
    if (!written) {
        notify_save_failure(app, ctx, ItemKind<Item>::word, written.error());
        return true;
    }
    app.editor_title_loaded = app.editor_title;
    app.editor_description_loaded = description.value_or("");
    notify(app, ctx, "Your changes have been saved.", ToastLevel::Success);
    return true;
}

Task on(App& app, msg::FilesChangedOnDisk m, const UpdateContext& ctx) {
    handle_files_changed(app, ctx, m.change);
    return Task::none();
}

Task on(App& app, msg::ReloadProject, const UpdateContext& ctx) {
    reload_project(app, ctx);
    return Task::none();
}

// The editor's title and description go over whatever the list holds, and are written. A copy
// the watcher found deleted or unreadable is still listed, so the file comes back.
Task on(App& app, msg::ConflictKeepMine, const UpdateContext& ctx) {
    if (!app.conflict) return Task::none();
    const ConflictState conflict = std::move(*app.conflict);
    app.conflict.reset();
    const auto data = open_data_folder(app);
    if (!data || !find_work_item(app, conflict.item_id)) {
        discard_item_editor(app);
        notify(app, ctx, "Item was deleted externally. Your changes were discarded.",
               ToastLevel::Warning);
        return Task::none();
    }
    refresh_after_save(app);
    app.editor_loaded_at = conflict.external_updated_at;
    const std::optional<std::string> description =
        editor_field_value(app.editor_description_editor);
    (void)(keep_mine<Issue>(app, ctx, *data, conflict.item_id, description) ||
           keep_mine<Bug>(app, ctx, *data, conflict.item_id, description) ||
           keep_mine<Epic>(app, ctx, *data, conflict.item_id, description));
    return Task::none();
}

// Takes the version on disk as it is; nothing is written, so nothing newer is overwritten and
// no key the application does not know is dropped from the file.
Task on(App& app, msg::ConflictUseExternal, const UpdateContext& ctx) {
    if (!app.conflict) return Task::none();
    const ConflictState conflict = std::move(*app.conflict);
    app.conflict.reset();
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

Task on(App& app, msg::ConflictDismiss, const UpdateContext&) {
    app.conflict.reset();
    return Task::none();
}

}  // namespace

Task area(App& app, msg::external_changes::Any message, const UpdateContext& ctx) {
    return std::visit([&](auto&& m) { return on(app, std::move(m), ctx); }, std::move(message));
}

}  // namespace varnolith::update
