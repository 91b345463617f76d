/*
 * Maps enumeration values to the English texts shown to the user. Each function uses the
 * enumerator's position as an index into a table of texts, so a table must keep the order of its
 * enumeration in enum_types.hpp. Absent optional values are handled before the lookup and get a
 * text of their own. The returned views point to string literals and stay valid for the whole run.
 */
#include "models/enum_display.hpp"

#include <cstddef>

namespace varnolith {
namespace {

// Texts in declaration order, like the YAML names.
constexpr std::string_view view_mode_texts[] = {
    "List",      "Board", "Flow",  "Agent",           "Agent Tasks",
    "Knowledge", "Notes", "Files", "Manage Channels", "Dashboard"};
// Some texts differ in wording from the enumerators: `CreatedDate`, at position 5, is shown as
// "Created".
constexpr std::string_view sort_field_texts[] = {
    "ID", "Priority", "Status", "Effort", "Assignee", "Created", "Title", "Severity", "Due Date"};
constexpr std::string_view group_by_texts[] = {"Epic", "Status", "Priority", "Sprint", "None"};
constexpr std::string_view completion_filter_texts[] = {"Outstanding", "Completed", "All"};
constexpr std::string_view item_words[] = {"Issue", "Work Item", "Task"};
constexpr std::string_view effort_texts[] = {"Small", "Medium", "Large"};
constexpr std::string_view priority_texts[] = {"Low", "Medium", "High", "Critical"};
constexpr std::string_view resolution_texts[] = {
    "Fixed", "Won't Fix", "Duplicate", "Cannot Reproduce", "By Design", "Obsolete"};
constexpr std::string_view link_type_texts[] = {"Pull Request", "Design", "Documentation", "Other"};
// Runs parallel to `link_type_texts`: `Documentation`, at position 2, gives "Documentation" there
// and "Docs" here. A new link type needs an entry in both.
constexpr std::string_view link_type_short_texts[] = {"PR", "Design", "Docs", "Link"};

// These checks compare lengths only. They stop the build when a name is added without its text,
// but two texts in swapped places would still compile.
static_assert(std::size(view_mode_texts) == std::size(view_mode_names));
static_assert(std::size(sort_field_texts) == std::size(sort_field_names));
static_assert(std::size(group_by_texts) == std::size(group_by_names));
static_assert(std::size(completion_filter_texts) == std::size(completion_filter_names));
static_assert(std::size(item_words) == std::size(item_terminology_names));
static_assert(std::size(effort_texts) == std::size(estimated_effort_names));
static_assert(std::size(priority_texts) == std::size(priority_names));
static_assert(std::size(resolution_texts) == std::size(resolution_names));
static_assert(std::size(link_type_texts) == std::size(link_type_names));
static_assert(std::size(link_type_short_texts) == std::size(link_type_names));

// The array is taken by reference so that one template serves tables of any length. The index is
// not checked: a value cast from a number outside the enumeration would read past the table.
template <class E, std::size_t N>
std::string_view text_of(const std::string_view (&texts)[N], E value) {
    return texts[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view fmt_view_mode(ViewMode mode) { return text_of(view_mode_texts, mode); }
std::string_view fmt_sort_field(SortField field) { return text_of(sort_field_texts, field); }
std::string_view fmt_group_by(GroupBy group) { return text_of(group_by_texts, group); }
std::string_view fmt_completion_filter(CompletionFilter filter) {
    return text_of(completion_filter_texts, filter);
}
std::string_view item_word(ItemTerminology terminology) { return text_of(item_words, terminology); }
std::string_view effort_label(std::optional<EstimatedEffort> effort) {
    // The test must come first, since dereferencing an empty optional is undefined.
    return effort ? text_of(effort_texts, *effort) : "No Estimate";
}
std::string_view priority_label(std::optional<Priority> priority) {
    return priority ? text_of(priority_texts, *priority) : "No Priority";
}
std::string_view resolution_label(std::optional<Resolution> resolution) {
    return resolution ? text_of(resolution_texts, *resolution) : "No Resolution";
}
std::string_view link_type_label(LinkType type) { return text_of(link_type_texts, type); }
std::string_view link_type_short_label(LinkType type) {
    return text_of(link_type_short_texts, type);
}

}  // namespace varnolith
