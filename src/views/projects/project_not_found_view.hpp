#pragma once

// Tells that a project's folder is gone: "OK" alone, or the offer to remove it from the list.

#include "app/message/message.hpp"
#include "app/state/dialogs.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> project_not_found_view(const ProjectNotFoundDialog& dialog, TextSize size);

}  // namespace varnolith
