#pragma once

// The one shape of every change made to an existing item: check the open item's file for outside
// changes, find the record, change a copy, stamp it, lay it over the file as it is now and keep
// the editor's marks on the written version.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/state/app.hpp"
#include "app/state/item_write.hpp"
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
    NotWritten,  // the file was gone or unreadable: nothing written, the user told
    Failed,      // the write failed and was reported; the state keeps the change
};

// The data folder of the open project, none while no project is open.
std::optional<std::filesystem::path> open_data_folder(const App& app);

// Applies what writing one item found. Written: the listed copy takes what the file now holds,
// keeping what changed in the list since `mine` was queued. Gone or unreadable: nothing was
// written; the user is told, an unreadable file is listed as invalid, and the row leaves the
// list, except for the item open in the editor, whose copy stays for the user to decide.
template <class Item>
ItemWriteOutcome apply_item_write(App& app, const UpdateContext& ctx, const ItemWrite<Item>& write,
                                  const Item& mine);

// Writes `mine`, the listed record `base` changed by one action, over the item's file as it is
// now (see `write_item_over_disk`), and applies the outcome.
template <class Item>
ItemWriteOutcome write_item_change(App& app, const UpdateContext& ctx,
                                   const std::filesystem::path& data, const Item& base,
                                   const Item& mine, const RedoChange<Item>& redo = {}) {
    app.item_write_order->announce(ItemKind<Item>::type, mine.id);
    return apply_item_write(
        app, ctx, write_item_over_disk(data, app.channels, base, mine, WhenNotReadable::Skip, redo),
        mine);
}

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
            const Item base = *item;
            Item mine = base;
            if (!change(mine)) return outcome = ChangeResult::Unchanged;
            mine.timestamps.updated_at = ctx.clock.now();
            *item = mine;
            const RedoChange<Item> redo = [&](Item& on_disk) {
                static_cast<void>(change(on_disk));
                on_disk.timestamps.updated_at = mine.timestamps.updated_at;
            };
            switch (write_item_change(app, ctx, *data, base, mine, redo)) {
                case ItemWriteOutcome::Written:
                    return outcome = ChangeResult::Saved;
                case ItemWriteOutcome::Gone:
                case ItemWriteOutcome::Unreadable:
                    return outcome = ChangeResult::NotWritten;
                case ItemWriteOutcome::Failed:
                    break;
            }
            return outcome = ChangeResult::Failed;
        });
        if (result) return *result;
    }
    return ChangeResult::NotFound;
}

}  // namespace varnolith
