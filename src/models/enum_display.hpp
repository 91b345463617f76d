#pragma once

// The English texts under which enumeration values are shown: pick-list options, filter-bar
// chips and notifications. The YAML names are never shown.

#include <optional>
#include <string_view>

#include "models/enums.hpp"

namespace varnolith {

std::string_view fmt_view_mode(ViewMode mode);
std::string_view fmt_sort_field(SortField field);
std::string_view fmt_group_by(GroupBy group);
std::string_view fmt_completion_filter(CompletionFilter filter);
// The word for the issue kind: "Issue", "Work Item" or "Task".
std::string_view item_word(ItemTerminology terminology);
// The absent value is an option of its own: "No Estimate", "No Priority".
std::string_view effort_label(std::optional<EstimatedEffort> effort);
std::string_view priority_label(std::optional<Priority> priority);
std::string_view resolution_label(std::optional<Resolution> resolution);
// "Pull Request" in pick lists; "PR" where a link is listed.
std::string_view link_type_label(LinkType type);
std::string_view link_type_short_label(LinkType type);

}  // namespace varnolith
