#pragma once

// The item editor's first blocks: the title and the description with their "Save" buttons, and
// the "Status & Triage" row of pick lists.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "app/state/work_item.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> editor_title_block(const App& app, const std::string& item_id);
ui::Element<Message> editor_description_block(const App& app, const std::string& item_id);

// Status and priority for every kind, effort for issues, and resolution for issues and bugs
// whose status is one of the completed words.
ui::Element<Message> triage_row(const WorkItem& item, TextSize size);

}  // namespace varnolith
