#pragma once

// The choice after the item open in the editor was changed on disk: keep the edits, take the
// file's version, or decide later.

#include "app/message/message.hpp"
#include "app/state/conflict_state.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

ui::Element<Message> conflict_dialog(const ConflictState& conflict, TextSize size);

}  // namespace varnolith
