#pragma once

// The colours of inline SVG icons, and the check box of the status dialogs.

#include "ui/style.hpp"

namespace varnolith::ui::theme {

SvgStyle muted_icon_style(const Theme& theme);
SvgStyle faint_icon_style(const Theme& theme);
SvgStyle text_icon_style(const Theme& theme);
SvgStyle toolkit_text_icon_style(const Theme& theme);
SvgStyle white_icon_style(const Theme& theme);
SvgStyle dim_white_icon_style(const Theme& theme);
SvgStyle grey_icon_style(const Theme& theme);
SvgStyle pending_icon_style(const Theme& theme);
SvgStyle done_icon_style(const Theme& theme);
SvgStyle help_icon_style(const Theme& theme);
SvgStyle delete_icon_style(const Theme& theme);
SvgStyle edit_icon_style(const Theme& theme);
SvgStyle unsaved_icon_style(const Theme& theme);

SvgStyleFn tinted_icon_style(Color colour);
SvgStyleFn active_icon_style(bool active);
SvgStyleFn selected_tree_icon_style(bool selected);
SvgStyleFn header_icon_style(bool selected);
// White on the selected tool, light grey (0.7) on the others.
SvgStyleFn annotation_tool_icon_style(bool selected);
// The Getting Started accent, stronger as the pulse swells; `phase` is the pulse's phase.
SvgStyleFn pulse_icon_style(bool pulsing, float phase);

CheckboxStyle status_checkbox_style(const Theme& theme, CheckboxStatus status, bool ticked);

}  // namespace varnolith::ui::theme
