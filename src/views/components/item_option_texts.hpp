#pragma once

// How the item editor names related items: the texts of the relationship pick lists and of the
// dependency entries, and the items a relationship can point at.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/work_items/bug.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith {

// The longest beginning of `text` of at most `max_bytes` bytes that splits no character, then
// "..."; the text unchanged when it is no longer than that.
std::string cut_with_ellipsis(std::string_view text, std::size_t max_bytes);

// An entry of a relationship pick list: empty ("+ Add"), or an item's ID and title.
struct RelatedItemOption {
    std::optional<std::string> id;
    std::string title;
    friend bool operator==(const RelatedItemOption&, const RelatedItemOption&) = default;
};

// "+ Add", or "{ID}: {title}" with the title cut after 25 bytes.
std::string fmt_option_label(const RelatedItemOption& option);
inline std::string to_string(const RelatedItemOption& option) { return fmt_option_label(option); }

// The title cut after 20 bytes.
std::string shorten_title(std::string_view title);

// "{ID}: {short title}" of the first issue, else the first bug, with that ID; the bare ID
// otherwise (an epic's, or one of an item that is gone).
std::string item_reference_text(std::string_view id, const std::vector<Issue>& issues,
                                const std::vector<Bug>& bugs);

// Every issue and then every bug except `except_id`, in item-ID order (ties keep list order).
std::vector<RelatedItemOption> relationship_candidates(const std::vector<Issue>& issues,
                                                       const std::vector<Bug>& bugs,
                                                       std::string_view except_id);

}  // namespace varnolith
