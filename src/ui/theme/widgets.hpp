#pragma once

// The looks a widget takes when its view sets no style: the toolkit theme's defaults for
// containers, texts, inputs, check boxes, togglers, pick lists, scroll bars, rules and icons.

#include "ui/style.hpp"

namespace varnolith::ui::theme {

namespace container {
ContainerStyle transparent(const Theme& theme);  // draws nothing
}
namespace text {
TextStyle inherit(const Theme& theme);  // the enclosing container's or the theme's text colour
}
namespace text_input {
TextInputStyle standard(const Theme& theme, TextInputStatus status);
}
namespace checkbox {
CheckboxStyle primary(const Theme& theme, CheckboxStatus status, bool checked);
}
namespace toggler {
TogglerStyle standard(const Theme& theme, TogglerStatus status, bool on);
}
namespace pick_list {
PickListStyle standard(const Theme& theme, PickListStatus status);
MenuStyle menu(const Theme& theme);
}  // namespace pick_list
namespace scrollable {
ScrollableStyle standard(const Theme& theme, ScrollableStatus status);
}
namespace rule {
RuleStyle standard(const Theme& theme);
}
namespace svg {
SvgStyle own_colors(const Theme& theme);
}

}  // namespace varnolith::ui::theme
