#pragma once

// The item editor's "Relationships" section: what the item blocks and is blocked by (issues and
// bugs), and its external links with the form that adds one.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "app/state/work_item.hpp"
#include "ui/element.hpp"

namespace varnolith {

// For an epic only its links; the caller shows an epic's section only while it has links.
ui::Element<Message> relationships_section(const App& app, const WorkItem& item);

}  // namespace varnolith
