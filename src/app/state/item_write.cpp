/*
 * Writes a changed item by reading its file again first and putting the change on top of what is
 * there. The read tries the folder of the item's channel, then the other channel folders, and
 * reports the file as found, gone or unreadable. The write stops on the last two unless told to go
 * on; otherwise it replays the change or merges it field by field, saves, and then removes the old
 * file if the record now lies elsewhere. `Kind` supplies the loader, saver and folder name for
 * each item type.
 */
#include "app/state/item_write.hpp"

#include <system_error>

#include "app/state/item_locate.hpp"
#include "app/state/item_merge.hpp"
#include "storage/beneath.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "storage/paths.hpp"

namespace varnolith {
namespace {

// Where each kind lives, how its file reads and how it is written.
template <class Document, auto Member, auto Load, auto Save>
struct KindOf {
    static constexpr auto save = Save;
    static auto load(const std::filesystem::path& file)
        -> Result<std::decay_t<decltype(std::declval<Document>().*Member)>, StorageError> {
        auto document = Load(file);
        if (!document) return Unexpected{std::move(document).error()};
        // Only the record is moved out of the loaded document; the rest of it is dropped.
        return std::move((*document).*Member);
    }
};

// Left undefined, so using a kind without a specialisation fails to compile.
template <class Item>
struct Kind;
template <>
struct Kind<Issue> : KindOf<IssueFile, &IssueFile::issue, load_issue_file, save_issue> {
    static constexpr std::string_view folder = "issues";
};
template <>
struct Kind<Bug> : KindOf<BugFile, &BugFile::bug, load_bug_file, save_bug> {
    static constexpr std::string_view folder = "bugs";
};
template <>
struct Kind<Epic> : KindOf<EpicFile, &EpicFile::epic, load_epic_file, save_epic> {
    static constexpr std::string_view folder = "epics";
};

// A record without a channel belongs to the channel whose folder holds it.
std::optional<std::string> channel_of_folder(std::span<const Channel> channels,
                                             const std::string& folder) {
    // Matched by alias alone. A folder that is no channel's alias gives none, and the record's
    // channel then stays unset.
    for (const Channel& channel : channels)
        if (channel.alias == folder) return channel.id;
    return std::nullopt;
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // `equivalent` recognises one file under two spellings or through a link. It returns false on
    // an error, and then the plain path comparison decides. Taking one file for two would delete
    // the record just saved.
    return std::filesystem::equivalent(a, b, ec) || a == b;
}

}  // namespace

template <class Item>
ItemOnDisk<Item> read_item_now(const std::filesystem::path& data_folder,
                               std::span<const Channel> channels, std::string_view id,
                               const std::optional<std::string>& channel_id) {
    using State = typename ItemOnDisk<Item>::State;
    const std::string own_folder = channel_folder_for(channels, channel_id);
    const std::string name = std::string(id) + ".yaml";
    // None means "not this item's file, keep looking"; a value, even an unreadable one, ends the
    // search.
    const auto read_in = [&](const std::string& folder) -> std::optional<ItemOnDisk<Item>> {
        const std::filesystem::path file = data_folder / folder / Kind<Item>::folder / name;
        if (!item_file_exists(file)) return std::nullopt;
        auto loaded = Kind<Item>::load(file);
        if (!loaded) {
            // Whose a broken file is can only be told by where it lies.
            if (folder != own_folder) return std::nullopt;
            return ItemOnDisk<Item>{State::Unreadable, std::nullopt, file,
                                    loaded.error().display()};
        }
        Item& item = *loaded;
        // Must come before the ownership test below, which reads the channel: a record without one
        // in another channel's folder then counts as that channel's.
        if (!item.relationships.channel_id)
            item.relationships.channel_id = channel_of_folder(channels, folder);
        // In its own folder a record is accepted whatever channel it names. With own folder "web",
        // a file found in "ops" is accepted only if its channel's folder is "web".
        if (folder != own_folder &&
            channel_folder_for(channels, item.relationships.channel_id) != own_folder)
            return std::nullopt;
        return ItemOnDisk<Item>{State::Found, std::move(item), file, {}};
    };
    // The item's own folder goes first, so a file there wins over a stray one elsewhere with the
    // same ID.
    if (auto own = read_in(own_folder)) return std::move(*own);
    for (const std::string& folder : channel_folders_or_none(data_folder)) {
        if (folder == own_folder) continue;
        if (auto found = read_in(folder)) return std::move(*found);
    }
    // The default state is `Gone`.
    return {};
}

template <class Item>
ItemWrite<Item> write_item_over_disk(const std::filesystem::path& data_folder,
                                     std::span<const Channel> channels, const Item& base,
                                     const Item& mine, WhenNotReadable when,
                                     const RedoChange<Item>& redo) {
    using State = typename ItemOnDisk<Item>::State;
    // Looks under the channel of `base`, not of `mine`: when the action changes the channel, the
    // file still lies where the old one put it.
    ItemOnDisk<Item> disk =
        read_item_now<Item>(data_folder, channels, base.id, base.relationships.channel_id);
    if (disk.state == State::Gone && when == WhenNotReadable::Skip)
        return {ItemWriteOutcome::Gone, mine, {}, {}};
    if (disk.state == State::Unreadable && when == WhenNotReadable::Skip)
        return {ItemWriteOutcome::Unreadable, mine, disk.file, disk.error};

    // Stays as it is when there is no readable record and the caller chose `Write`: `mine` is then
    // saved whole.
    Item kept = mine;
    if (disk.item) {
        // With `a` in `base`, `a, b` in `mine` and `a, c` in the file, a `redo` that appends `b`
        // gives `a, c, b`. The merge would take the whole list from `mine` and lose `c`.
        if (redo) {
            kept = *disk.item;
            redo(kept);
        } else {
            kept = merge_item(base, mine, *disk.item);
        }
        // The merge leaves this stamp out and `redo` starts from the file's record, so the new
        // time has to be set for both.
        kept.timestamps.updated_at = mine.timestamps.updated_at;
    }
    // Saved before the old file is removed, so a failed save leaves that file in place.
    if (auto saved = Kind<Item>::save(data_folder, kept, channels); !saved)
        return {ItemWriteOutcome::Failed, mine, {}, saved.error().display()};

    // The record followed its channel: the file it was read from, elsewhere, goes.
    const std::filesystem::path now_at =
        data_folder / channel_folder_for(channels, kept.relationships.channel_id) /
        Kind<Item>::folder / (kept.id + ".yaml");
    // Only a file that was read as this record is removed. The result of the removal is dropped,
    // so the outcome is `Written` even if the old file stays.
    if (disk.state == State::Found && !same_file(disk.file, now_at))
        if (const auto relative = relative_below(data_folder, disk.file))
            static_cast<void>(remove_file_beneath(data_folder, *relative));
    return {ItemWriteOutcome::Written, std::move(kept), now_at, {}};
}

#define VARNOLITH_ITEM_WRITE_KIND(Item)                                                       \
    template ItemOnDisk<Item> read_item_now<Item>(const std::filesystem::path&,               \
                                                  std::span<const Channel>, std::string_view, \
                                                  const std::optional<std::string>&);         \
    template ItemWrite<Item> write_item_over_disk<Item>(                                      \
        const std::filesystem::path&, std::span<const Channel>, const Item&, const Item&,     \
        WhenNotReadable, const RedoChange<Item>&);
VARNOLITH_ITEM_WRITE_KIND(Epic)
VARNOLITH_ITEM_WRITE_KIND(Issue)
VARNOLITH_ITEM_WRITE_KIND(Bug)
#undef VARNOLITH_ITEM_WRITE_KIND

}  // namespace varnolith
