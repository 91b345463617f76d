#pragma once

// The notifications, oldest first, stacked above the bottom edge of the window.

#include <vector>

#include "app/message/message.hpp"
#include "app/state/toast.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> toast_stack(const std::vector<Toast>& toasts, TextSize size);

}  // namespace varnolith
