#pragma once

// The records the application makes by itself (the built-in statuses live with `Status`), the
// small constructors of labels and assignees, and the rules that tie statuses to completion.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"

namespace varnolith {

// `is_completed` of the first status with exactly this id; false when none has it.
bool status_is_completed(const std::vector<Status>& statuses, std::string_view status_id);

// The status "Mark Complete" applies: the configured default while it names a completed status,
// else the first completed status; none when no status is completed.
std::optional<std::string> default_complete_status(const StatusConfig& config);

// Clears the default with no id; otherwise the id must name a completed status ("Status not
// found", "Status must be marked as completed"), and on failure nothing changes.
Result<void, std::string> set_default_complete_status(StatusConfig& config,
                                                      std::optional<std::string> status_id);

// The six labels the first-run wizard offers.
std::vector<Label> default_label_set();
Label new_label(std::string id, std::string name, std::string colour);
Label label_with_description(Label label, std::string description);

// The three coding agents the first-run wizard offers as assignees.
std::vector<Assignee> default_agent_assignees();
// An active person without initials.
Assignee new_assignee(std::string id, std::string name, std::string alias);
Assignee assignee_with_initials(Assignee assignee, std::string initials);

void push_if_absent(std::vector<std::string>& texts, std::string text);

}  // namespace varnolith
