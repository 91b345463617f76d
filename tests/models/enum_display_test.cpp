/*
 * Compares the display texts of the model enums with the full lists expected. A shared helper
 * walks an enum by number, calls its text function for each value and collects the results, so one
 * comparison covers wording, order and count. Absent values have texts of their own and are tested
 * separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/enum_display.hpp"

namespace varnolith {
namespace {

// Every value in declaration order, so a new enumerator without its text shows up here.
template <class E, std::size_t N, class F>
std::vector<std::string> all_texts(const std::string_view (&)[N], F text) {
    // N is deduced from the names table, so that table sets how many values are visited. The cast
    // needs enumerators that count up from 0 without gaps.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < N; ++i) out.emplace_back(text(static_cast<E>(i)));
    return out;
}

using Texts = std::vector<std::string>;

TEST(EnumDisplay, EveryValueHasItsText) {
    // The parentheses around Texts{...} are needed: the preprocessor would otherwise split the
    // list at its commas into extra macro arguments.
    EXPECT_EQ((all_texts<ViewMode>(view_mode_names, fmt_view_mode)),
              (Texts{"List", "Board", "Flow", "Agent", "Agent Tasks", "Knowledge", "Notes", "Files",
                     "Manage Channels", "Dashboard"}));
    EXPECT_EQ((all_texts<SortField>(sort_field_names, fmt_sort_field)),
              (Texts{"ID", "Priority", "Status", "Effort", "Assignee", "Created", "Title",
                     "Severity", "Due Date"}));
    EXPECT_EQ((all_texts<GroupBy>(group_by_names, fmt_group_by)),
              (Texts{"Epic", "Status", "Priority", "Sprint", "None"}));
    EXPECT_EQ((all_texts<CompletionFilter>(completion_filter_names, fmt_completion_filter)),
              (Texts{"Outstanding", "Completed", "All"}));
    EXPECT_EQ((all_texts<ItemTerminology>(item_terminology_names, item_word)),
              (Texts{"Issue", "Work Item", "Task"}));
    EXPECT_EQ((all_texts<EstimatedEffort>(estimated_effort_names, effort_label)),
              (Texts{"Small", "Medium", "Large"}));
    EXPECT_EQ((all_texts<Priority>(priority_names, priority_label)),
              (Texts{"Low", "Medium", "High", "Critical"}));
    EXPECT_EQ(
        (all_texts<Resolution>(resolution_names, resolution_label)),
        (Texts{"Fixed", "Won't Fix", "Duplicate", "Cannot Reproduce", "By Design", "Obsolete"}));
    EXPECT_EQ((all_texts<LinkType>(link_type_names, link_type_label)),
              (Texts{"Pull Request", "Design", "Documentation", "Other"}));
    // Runs over the same enum as the check above, as a link type has both a long and a short text.
    EXPECT_EQ((all_texts<LinkType>(link_type_names, link_type_short_label)),
              (Texts{"PR", "Design", "Docs", "Link"}));
}

TEST(EnumDisplay, AbsentEffortAndPriorityAreOptionsOfTheirOwn) {
    // These functions accept an empty optional as well as a value, and each answers with its own
    // wording.
    EXPECT_EQ(effort_label(std::nullopt), "No Estimate");
    EXPECT_EQ(priority_label(std::nullopt), "No Priority");
    EXPECT_EQ(resolution_label(std::nullopt), "No Resolution");
}

}  // namespace
}  // namespace varnolith
