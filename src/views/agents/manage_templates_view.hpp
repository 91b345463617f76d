#pragma once

// The Manage Templates dialog: the saved terminal templates with their edit and delete buttons,
// and "Add Template".

#include <vector>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "models/project/terminals.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> manage_templates_view(const std::vector<AgentTemplate>& templates,
                                           TextSize size);

}  // namespace varnolith
