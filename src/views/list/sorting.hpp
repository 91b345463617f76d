#pragma once

// The orders of the list: each item kind by the user's sort criteria, a stable sort whose ties
// keep the input order.

#include <compare>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "models/project/project_lists.hpp"
#include "models/project/project_settings.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith {

// 1 backlog, draft, reported; 2 todo, active, confirmed; 3 in-progress; 4 review, fixed,
// completed; 5 done, closed, archived, verified; 0 anything else. "_" reads as "-" first; the
// match is exact, so "Done" is 0.
std::uint8_t status_rank(std::string_view status);

// One field, ascending. Assignees are found by alias and compared by name.
std::weak_ordering compare_issues(const Issue& a, const Issue& b, SortField field,
                                  std::span<const Assignee> assignees);
std::weak_ordering compare_bugs(const Bug& a, const Bug& b, SortField field,
                                std::span<const Assignee> assignees);
std::weak_ordering compare_epics(const Epic& a, const Epic& b, SortField field);

// The first criterion decides unless equal, then the next; a descending criterion reverses its
// whole comparison. Items equal under every criterion keep their order.
void sort_issues_by_criteria(std::vector<const Issue*>& issues,
                             std::span<const SortCriterion> criteria,
                             std::span<const Assignee> assignees);
void sort_bugs_by_criteria(std::vector<const Bug*>& bugs, std::span<const SortCriterion> criteria,
                           std::span<const Assignee> assignees);
void sort_epics_by_criteria(std::vector<const Epic*>& epics,
                            std::span<const SortCriterion> criteria);

// The sprint groups of the list: active sprints first, each part by name, byte-wise.
void sort_sprint_groups(std::vector<const Sprint*>& sprints);

}  // namespace varnolith
