#pragma once

// Keeps the application's own writes of each item file in the order they were made. The update
// function writes some items at once and queues others as background saves; a queued save that
// runs after a newer write of the same item (an edit, a deletion, an archive, a later save) must
// not put the older copy back.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "models/enums.hpp"

namespace varnolith {

// Shared between the state and the background saves it queued; safe from any thread.
class ItemWriteOrder {
public:
    // Announces a write of the item and returns its ticket. Called on the main thread before the
    // write; it waits while a background save of any item is writing, so that save lands first.
    std::uint64_t announce(ItemType kind, std::string_view item_id);

    // Runs `write` only while `ticket` is the item's latest, holding the order's lock meanwhile.
    // False when a newer write was announced: nothing was written.
    template <class Write>
    bool write_if_latest(ItemType kind, std::string_view item_id, std::uint64_t ticket,
                         Write&& write) {
        std::lock_guard lock(mutex_);
        if (latest_locked(kind, item_id) != ticket) return false;
        write();
        return true;
    }

private:
    using Key = std::pair<ItemType, std::string>;
    std::uint64_t latest_locked(ItemType kind, std::string_view item_id) const;

    std::mutex mutex_;
    std::uint64_t next_ = 0;
    std::map<Key, std::uint64_t> latest_;
};

}  // namespace varnolith
