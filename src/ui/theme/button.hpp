#pragma once

// Button looks of the toolkit's themes; `primary` is what a button without a style uses.

#include "ui/style.hpp"

namespace varnolith::ui::theme::button {

ButtonStyle primary(const Theme& theme, ButtonStatus status);
ButtonStyle secondary(const Theme& theme, ButtonStatus status);
ButtonStyle danger(const Theme& theme, ButtonStatus status);
// No fill; the text colour of the theme.
ButtonStyle text(const Theme& theme, ButtonStatus status);

}  // namespace varnolith::ui::theme::button
