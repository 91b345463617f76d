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

// Prefix byte-wise first (a prefix of the other sorts first), then number.
std::strong_ordering compare_item_ids(std::string_view a, std::string_view b);

}  // namespace varnolith
