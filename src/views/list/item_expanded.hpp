#pragma once

// The panel under a list card whose row menu is open: the item's most used fields as pick lists,
// its labels, its description, and the ways on to an agent or the editor.

#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> item_expanded(const WorkItem& item, const std::vector<Assignee>& assignees,
                                   const std::vector<Label>& labels,
                                   const std::vector<Sprint>& sprints,
                                   const std::vector<Epic>& epics, TextSize size, bool narrow);

// Exactly the height `item_expanded` lays out at, rounded up to whole pixels: every text of the
// panel is one line (the description one per line of its own), so it follows without layout.
float item_expanded_height(const WorkItem& item, const std::vector<Label>& labels, TextSize size,
                           bool narrow);

ui::Element<Message> status_section(const WorkItem& item, const std::string& item_id,
                                    TextSize size);
ui::Element<Message> priority_section(const WorkItem& item, const std::string& item_id,
                                      TextSize size);
ui::Element<Message> assignee_section(const WorkItem& item, const std::string& item_id,
                                      const std::vector<Assignee>& assignees, TextSize size);

}  // namespace varnolith
