#pragma once

// Fresh epics, issues and bugs with the creation defaults, and the chainable steps that fill
// them from the create dialog. Each step takes the record by value and returns it.

#include <string>
#include <string_view>
#include <vector>

#include "models/time.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith {

// Status "backlog", created and updated at `now`, everything else empty; the id is set next.
Issue new_issue(std::string title, Timestamp now);
Bug new_bug(std::string title, Timestamp now);
Epic new_epic(std::string title, Timestamp now);

Issue issue_with_id(Issue issue, std::string id);
Issue issue_with_description(Issue issue, std::string description);
Issue issue_with_assignee(Issue issue, std::string assignee_id);
Issue issue_with_reporter(Issue issue, std::string reporter_id);
Issue issue_with_sprint(Issue issue, std::string sprint_id);
Issue issue_with_channel(Issue issue, std::string channel_id);
Issue issue_with_epic(Issue issue, std::string epic_id);
Issue issue_with_label(Issue issue, std::string label_id);

Bug bug_with_id(Bug bug, std::string id);
Bug bug_with_description(Bug bug, std::string description);
Bug bug_with_assignee(Bug bug, std::string assignee_id);
Bug bug_with_reporter(Bug bug, std::string reporter_id);
Bug bug_with_sprint(Bug bug, std::string sprint_id);
Bug bug_with_channel(Bug bug, std::string channel_id);
Bug bug_with_expected_behaviour(Bug bug, std::string text);
Bug bug_with_actual_behaviour(Bug bug, std::string text);
Bug bug_with_step(Bug bug, std::string step);

Epic epic_with_id(Epic epic, std::string id);
Epic epic_with_description(Epic epic, std::string description);
Epic epic_with_reporter(Epic epic, std::string reporter_id);
Epic epic_with_channel(Epic epic, std::string channel_id);

Attachment new_attachment(std::string filename, Timestamp now);

// The steps of a steps-to-reproduce text: one per non-blank line, with a leading numbering such
// as "1." or "2)" removed ("404 page shown" loses its number too).
std::vector<std::string> bug_steps_from_text(std::string_view text);

}  // namespace varnolith
