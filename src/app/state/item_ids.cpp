/*
 * Builds item ids and splits them back into prefix and number for two orderings. Both compare
 * numbers as integers, so 2 comes before 10, which plain text order would reverse.
 */
#include "app/state/item_ids.hpp"

#include "app/state/decimal.hpp"
#include "models/text_helpers.hpp"

namespace varnolith {

std::string item_id_for(ItemType kind, std::string_view project_prefix, std::uint32_t number) {
    std::string_view prefix = project_prefix;
    if (kind == ItemType::Bug) prefix = "BUG";
    if (kind == ItemType::Epic) prefix = "EPIC";
    std::string digits = std::to_string(number);
    // Padding applies to short numbers only: 7 becomes "007" and 1234 stays whole.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string(prefix) + "-" + digits;
}

ItemIdNumber item_id_number(std::string_view id) {
    const auto dash = id.rfind('-');
    if (dash == std::string_view::npos) return {id, 0};
    // The last dash counts, so "A-B-12" gives "A-B" and 12, while "PQ-x" gives 0. The prefix is a
    // view into the id, which must outlive it.
    return {id.substr(0, dash), parse_decimal_u32(id.substr(dash + 1)).value_or(0)};
}

ItemIdKey split_item_id(std::string_view id) {
    const ItemIdNumber split = item_id_number(id);
    return {to_upper_unicode(split.prefix), split.number};
}

std::strong_ordering compare_item_ids(std::string_view a, std::string_view b) {
    const ItemIdKey x = split_item_id(a);
    const ItemIdKey y = split_item_id(b);
    // Compared as unsigned bytes: UTF-8 in code-point order.
    if (auto by_prefix = std::string_view(x.prefix) <=> std::string_view(y.prefix); by_prefix != 0)
        return by_prefix;
    return x.number <=> y.number;
}

bool item_id_less(std::string_view a, std::string_view b) {
    const ItemIdNumber x = item_id_number(a);
    const ItemIdNumber y = item_id_number(b);
    // No upper-casing here, so no strings are built; capital ASCII letters sort before small ones.
    if (auto by_prefix = x.prefix <=> y.prefix; by_prefix != 0) return by_prefix < 0;
    return x.number < y.number;
}

}  // namespace varnolith
