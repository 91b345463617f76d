#pragma once

// The one way a change of an existing item reaches its file. Agents write the same files at any
// moment and the watcher reports them only after its delay, so a write never trusts the listed
// copy: it reads the file as it is now and lays exactly this action's change over it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "models/project/project_lists.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith {

// The item's active file as it is now.
template <class Item>
struct ItemOnDisk {
    enum class State : std::uint8_t { Found, Gone, Unreadable };
    State state = State::Gone;
    std::optional<Item> item;    // Found: the record, its channel filled in from its folder
    std::filesystem::path file;  // Found, Unreadable: the file met
    std::string error;           // Unreadable: why it did not read
};

// The item's file is the one in the folder of `channel_id`'s channel; where that folder has
// none, a file in another channel folder whose record belongs to that channel (moved there by
// hand, or its `channel_id` edited). A same-ID file of another channel is another item.
template <class Item>
ItemOnDisk<Item> read_item_now(const std::filesystem::path& data_folder,
                               std::span<const Channel> channels, std::string_view id,
                               const std::optional<std::string>& channel_id);

enum class ItemWriteOutcome : std::uint8_t {
    Written,
    Gone,        // the file was deleted outside; nothing written
    Unreadable,  // the file does not read; nothing written
    Failed,      // the write itself failed
};

template <class Item>
struct ItemWrite {
    ItemWriteOutcome outcome = ItemWriteOutcome::Failed;
    Item item;                   // Written: what the file holds now; otherwise the change as asked
    std::filesystem::path file;  // Written: the file written; Unreadable: the file met
    std::string error;           // Unreadable, Failed: the display text

    bool operator==(const ItemWrite&) const = default;
};

// The action's change itself, to make again on the file's version: an add to a list then keeps
// what was added to it outside.
template <class Item>
using RedoChange = std::function<void(Item&)>;

// Whether a file gone or unreadable is written anyway: only when the user chose to.
enum class WhenNotReadable : bool { Skip, Write };

// `mine` is `base`, the record as the application last had it, changed by one action and
// stamped. The action is made again on the file as it is now (`redo`), or else the fields in
// which `mine` differs from `base` are laid over it, and that is written, so every change made
// outside meanwhile stays. The record lands in its
// channel's folder; the file it was read from, when elsewhere, goes, so one item is one file.
template <class Item>
ItemWrite<Item> write_item_over_disk(const std::filesystem::path& data_folder,
                                     std::span<const Channel> channels, const Item& base,
                                     const Item& mine, WhenNotReadable when = WhenNotReadable::Skip,
                                     const RedoChange<Item>& redo = {});

}  // namespace varnolith
