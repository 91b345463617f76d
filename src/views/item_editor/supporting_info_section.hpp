#pragma once

// The item editor's "Supporting Information" section for issues and bugs: a bug's environment,
// the attachments with screen capture, the additional details and an issue's completion
// requirements.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "app/state/work_item.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> supporting_info_section(const App& app, const WorkItem& item);

}  // namespace varnolith
