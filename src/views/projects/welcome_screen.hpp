#pragma once

// The window while no project is open: create or open one, or pick a recent one. Its sizes are
// fixed; the user's text size does not change them.

#include <vector>

#include "app/message/message.hpp"
#include "models/project/app_data.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> welcome_screen(const std::vector<ProjectEntry>& projects);

}  // namespace varnolith
