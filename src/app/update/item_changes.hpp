#pragma once

// The one shape of every change the editor makes to an existing item: check the file for outside
// changes, find the record, change it, stamp it, write it at once and keep the editor's marks on
// the written version.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/state/app.hpp"
#include "app/update/conflict_check.hpp"
#include "app/update/context.hpp"
#include "app/update/editor_fill.hpp"
#include "app/update/editor_marks.hpp"
#include "app/update/item_kinds.hpp"

namespace varnolith {

enum class ChangeResult {
    NoProject,  // nothing happened
    Conflict,   // the file changed outside; the conflict dialog is up
    NotFound,   // no record of the searched kinds has the ID
    Unchanged,  // the change declined (nothing to do); nothing written
    Saved,
    Failed,  // the write failed and was reported; the state keeps the change
};

// The data folder of the open project, none while no project is open.
std::optional<std::filesystem::path> open_data_folder(const App& app);

// Writes a record the update function changed, announced to the write order first.
template <class Item>
Result<void, StorageError> write_item_now(App& app, const std::filesystem::path& data,
                                          const Item& item) {
    app.item_write_order->announce(ItemKind<Item>::type, item.id);
    return ItemKind<Item>::save(data, item, app.channels);
}

void notify_save_failure(App& app, const UpdateContext& ctx, std::string_view kind_word,
                         const StorageError& error);

// Applies `change` (called with the record, returning false to decline) to the first record with
// the ID among the kinds of `order`, searched in that order, and writes it.
template <class Change>
ChangeResult change_item(App& app, const UpdateContext& ctx, std::string_view id,
                         std::initializer_list<ItemType> order, Change&& change) {
    const auto data = open_data_folder(app);
    if (!data) return ChangeResult::NoProject;
    const ItemEdit edit = [&](WorkItem& item) {
        return std::visit([&](auto& i) { return static_cast<bool>(change(i)); }, item);
    };
    if (check_external_modification(app, id, *data, ctx.clock.now(), &edit))
        return ChangeResult::Conflict;
    for (ItemType kind : order) {
        const std::optional<ChangeResult> result = with_item_kind(kind, [&](auto type) {
            using Item = typename decltype(type)::type;
            std::optional<ChangeResult> outcome;
            Item* item = find_item(ItemKind<Item>::list(app), id);
            if (!item) return outcome;
            if (!change(*item)) return outcome = ChangeResult::Unchanged;
            const Timestamp now = ctx.clock.now();
            item->timestamps.updated_at = now;
            app.editor_loaded_at = now;
            auto written = write_item_now(app, *data, *item);
            refresh_after_save(app);
            if (written && app.editing_item_id == id) rebase_editor(app);
            if (written) return outcome = ChangeResult::Saved;
            notify_save_failure(app, ctx, ItemKind<Item>::word, written.error());
            return outcome = ChangeResult::Failed;
        });
        if (result) return *result;
    }
    return ChangeResult::NotFound;
}

}  // namespace varnolith
