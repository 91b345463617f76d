#pragma once

// The editor's edits, which several areas carry.

#include "app/message/names/naming.hpp"
#include "ui/editor_content.hpp"

namespace varnolith::names {

VARNOLITH_NAME(ui::editor::Edit, from, to, text)
VARNOLITH_NAME(ui::editor::Select, anchor, cursor)

}  // namespace varnolith::names
