/*
 * Brings the result of one item write back into `App`: the listed row, the open editor, the
 * invalid-files list and the messages to the user. The outcome is returned unchanged, so that
 * `change_item` can turn it into its own result.
 */
#include "app/update/item_changes.hpp"

#include "app/state/item_merge.hpp"
#include "app/update/invalid_listing.hpp"
#include "storage/layout.hpp"

namespace varnolith {

std::optional<std::filesystem::path> open_data_folder(const App& app) {
    if (!app.project || !app.project_path) return std::nullopt;
    return data_folder(*app.project_path);
}

template <class Item>
ItemWriteOutcome apply_item_write(App& app, const UpdateContext& ctx, const ItemWrite<Item>& write,
                                  const Item& mine) {
    using Kind = ItemKind<Item>;
    auto& list = Kind::list(app);
    const std::string& id = mine.id;
    // Taken before the switch, as it decides both whether the editor is updated and whether the
    // row may be dropped.
    const bool open = app.editing_item_id == id;
    const auto drop_row = [&] {
        if (!open) std::erase_if(list, [&](const Item& item) { return item.id == id; });
    };
    switch (write.outcome) {
        case ItemWriteOutcome::Written:
            // The row may have changed or vanished since `mine` was made, so it is looked up again
            // and merged, with `mine` as the common starting point.
            if (Item* row = find_item(list, id)) *row = merge_item(mine, *row, write.item);
            // The marks move only forward: with an editor loaded at 10:05, a write stamped 10:03
            // leaves them alone, while one stamped 10:06 updates them.
            if (open &&
                (!app.editor_loaded_at || *app.editor_loaded_at < write.item.timestamps.updated_at))
                sync_editor_marks(app, WorkItem{write.item});
            mark_own_write(app, id, write.item.timestamps.updated_at);
            break;
        case ItemWriteOutcome::Gone:
            notify(app, ctx, id + " was deleted outside; the change was not saved",
                   ToastLevel::Warning);
            // A conflict already waiting for an answer is not replaced by this one.
            if (open && !app.conflict) raise_deleted_conflict(app, id, Kind::word, ctx.clock.now());
            drop_row();
            break;
        case ItemWriteOutcome::Unreadable:
            list_invalid_item_file(
                app, InvalidItemFile{write.file, std::string(Kind::word), write.error});
            notify(app, ctx, id + " could not be read; the change was not saved: " + write.error,
                   ToastLevel::Warning);
            drop_row();
            break;
        // The row is left as it is, so the change stays in the list although it did not reach the
        // file.
        case ItemWriteOutcome::Failed:
            notify(app, ctx, "Failed to save " + std::string(Kind::word) + ": " + write.error,
                   ToastLevel::Error);
            break;
    }
    return write.outcome;
}

// The template's body is visible only in this source file, so each item type needs an
// instantiation here for callers elsewhere to link.
template ItemWriteOutcome apply_item_write<Epic>(App&, const UpdateContext&, const ItemWrite<Epic>&,
                                                 const Epic&);
template ItemWriteOutcome apply_item_write<Issue>(App&, const UpdateContext&,
                                                  const ItemWrite<Issue>&, const Issue&);
template ItemWriteOutcome apply_item_write<Bug>(App&, const UpdateContext&, const ItemWrite<Bug>&,
                                                const Bug&);

}  // namespace varnolith
