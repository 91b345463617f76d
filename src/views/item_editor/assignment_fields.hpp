#pragma once

// The item editor's "Assignment" block: who is assigned and who reported the item, its sprint,
// epic and channel, and its labels. Every choice saves the item at once through its message.

#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/project/project_lists.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> assignment_fields(const WorkItem& item, const std::string& item_id,
                                       const std::vector<Assignee>& assignees,
                                       const std::vector<Label>& labels,
                                       const std::vector<Sprint>& sprints,
                                       const std::vector<Epic>& epics,
                                       const std::vector<Channel>& channels, TextSize size);

// One removable chip of a label in its own colour; pressing it takes the label off the item.
ui::Element<Message> label_chip(const Label& label, const std::string& item_id,
                                const std::string& stored_id, TextSize size);

}  // namespace varnolith
