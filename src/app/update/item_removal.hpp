#pragma once

// Taking an item out of the open project: deleting its file, or moving it to the archive.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/state/item_merge.hpp"
#include "app/update/item_changes.hpp"

namespace varnolith {

// The title of the first issue, bug or epic with the ID; the ID itself when none has it.
std::string item_title_for_confirm(const App& app, const std::string& id);

// The application's own removal of the item open in the editor closes the editor, so the
// watcher's report of that removal raises no conflict.
void close_editor_after_removal(App& app, std::string_view id);

// Deletes the first issue, bug or epic with the ID. A failed delete keeps the item in its list
// and says so; a file already gone counts as deleted. False when no list held the ID.
bool delete_item(App& app, const UpdateContext& ctx, const std::string& id);

// Takes the record at `index` out of its list, lets `prepare` change it, lays that change over
// the file as it is now and moves the file to the archive, stamped as archived at `now` by no
// one. A failure puts the record, as prepared, back at its place; a success closes the editor
// that showed it. A file gone or unreadable is not archived: that is said as a write says it, and
// the result is none.
template <class Item, class Prepare>
std::optional<Result<void, StorageError>> archive_listed(App& app, const UpdateContext& ctx,
                                                         const std::filesystem::path& data,
                                                         std::size_t index, Timestamp now,
                                                         Prepare&& prepare) {
    using State = typename ItemOnDisk<Item>::State;
    std::vector<Item>& list = ItemKind<Item>::list(app);
    const Item base = list[index];
    Item item = base;
    prepare(item);
    ItemOnDisk<Item> disk =
        read_item_now<Item>(data, app.channels, base.id, base.relationships.channel_id);
    if (disk.state != State::Found) {
        const ItemWriteOutcome outcome =
            disk.state == State::Gone ? ItemWriteOutcome::Gone : ItemWriteOutcome::Unreadable;
        apply_item_write(app, ctx, ItemWrite<Item>{outcome, item, disk.file, disk.error}, item);
        return std::nullopt;
    }
    item = merge_item(base, item, *disk.item);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    app.item_write_order->announce(ItemKind<Item>::type, item.id);
    Item archived = item;  // the archive stamps its copy; a failed one must not show in the list
    auto result = ItemKind<Item>::archive(data, archived, std::nullopt, app.channels, now);
    if (!result) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        return result;
    }
    close_editor_after_removal(app, item.id);
    return result;
}

// The index of the first record with the ID, none when the list has none.
template <class Item>
std::optional<std::size_t> index_of(const std::vector<Item>& list, std::string_view id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id) return i;
    return std::nullopt;
}

}  // namespace varnolith
