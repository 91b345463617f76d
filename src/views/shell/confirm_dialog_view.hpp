#pragma once

// The pending question before a destructive action, with its typed-word check.

#include "app/message/message.hpp"
#include "app/state/confirm_dialog.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> confirm_dialog_view(const ConfirmDialog& dialog, TextSize size);

}  // namespace varnolith
