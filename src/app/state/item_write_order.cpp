/*
 * Numbers the announced writes under one mutex and remembers the latest number per item, so a
 * queued save can tell that a newer write has overtaken it.
 */
#include "app/state/item_write_order.hpp"

namespace varnolith {

std::uint64_t ItemWriteOrder::announce(ItemType kind, std::string_view item_id) {
    std::lock_guard lock(mutex_);
    const std::uint64_t ticket = ++next_;
    latest_.insert_or_assign(Key{kind, std::string(item_id)}, ticket);
    return ticket;
}

// The caller must hold `mutex_`. Tickets start at 1, so 0 means none was announced.
std::uint64_t ItemWriteOrder::latest_locked(ItemType kind, std::string_view item_id) const {
    const auto found = latest_.find(Key{kind, std::string(item_id)});
    return found == latest_.end() ? 0 : found->second;
}

}  // namespace varnolith
