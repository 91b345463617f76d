#pragma once

// Item IDs: a prefix, "-" and a number. Issues carry the project's prefix, bugs and epics fixed
// words; IDs order by prefix, then by number.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "models/enums.hpp"

namespace varnolith {

// "PQ-001", "BUG-1234": the number zero-padded to at least three digits. `project_prefix` is
// used for issues only.
std::string item_id_for(ItemType kind, std::string_view project_prefix, std::uint32_t number);

struct ItemIdNumber {
    std::string_view prefix;
    std::uint32_t number = 0;
};

// Split at the last "-"; a number that is not an unsigned 32-bit decimal (one leading "+"
// allowed) is 0, and an ID without "-" is all prefix.
ItemIdNumber item_id_number(std::string_view id);

// The list's key of an ID: `item_id_number` with the prefix upper-cased (full Unicode mapping).
struct ItemIdKey {
    std::string prefix;
    std::uint32_t number = 0;
    friend bool operator==(const ItemIdKey&, const ItemIdKey&) = default;
};
ItemIdKey split_item_id(std::string_view id);

// The list's order: upper-cased prefix byte-wise first (a prefix of the other sorts first), then
// number. pq-2 sorts before PQ-10; PQ-07 and PQ-7 are equal.
std::strong_ordering compare_item_ids(std::string_view a, std::string_view b);

// The pick lists' order: the same with the prefix as written, so PQ-10 sorts before pq-2.
bool item_id_less(std::string_view a, std::string_view b);

}  // namespace varnolith
