#pragma once

// The four filled icons of the template dialogs, drawn in one colour that an icon style tints.

#include "ui/node.hpp"

namespace varnolith::template_icons {

const ui::SvgHandle& close();
const ui::SvgHandle& plus();
const ui::SvgHandle& trash();
const ui::SvgHandle& pencil();

}  // namespace varnolith::template_icons
