#pragma once

#include <optional>
#include <string>
#include <utility>

#include "models/time.hpp"

namespace varnolith::test {

// An epic, issue or bug with only what the file rules look at: its id, a title, its channel and
// fixed timestamps.
template <class Item>
Item item(std::string id, std::optional<std::string> channel_id = std::nullopt) {
    static const Timestamp created = *parse_timestamp("2024-02-01T08:00:00Z");
    Item i;
    i.id = std::move(id);
    i.title = "Item " + i.id;
    i.relationships.channel_id = std::move(channel_id);
    i.timestamps = {created, created, std::nullopt};
    return i;
}

}  // namespace varnolith::test
