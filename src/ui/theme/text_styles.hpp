#pragma once

// The colours of texts: roles, fixed colours, and a few chosen by what the view captures.

#include "ui/style.hpp"

namespace varnolith::ui::theme {

TextStyle body_text_style(const Theme& theme);
TextStyle muted_text_style(const Theme& theme);
TextStyle faint_text_style(const Theme& theme);
TextStyle white_text_style(const Theme& theme);
TextStyle accent_text_style(const Theme& theme);
TextStyle error_text_style(const Theme& theme);
TextStyle danger_text_style(const Theme& theme);
TextStyle alert_text_style(const Theme& theme);
TextStyle warning_text_style(const Theme& theme);
TextStyle pending_text_style(const Theme& theme);
TextStyle caution_text_style(const Theme& theme);
TextStyle success_text_style(const Theme& theme);
TextStyle epic_text_style(const Theme& theme);
TextStyle wizard_accent_text_style(const Theme& theme);
TextStyle hint_text_style(const Theme& theme);
TextStyle soft_white_text_style(const Theme& theme);
TextStyle faded_white_text_style(const Theme& theme);
// The toolkit theme's own text colours, for dialogs drawn on its background.
TextStyle toolkit_text_style(const Theme& theme);
TextStyle toolkit_danger_text_style(const Theme& theme);
// Text on the toolkit's strong background: black in both themes.
TextStyle toolkit_strong_background_text_style(const Theme& theme);

// Black on light colours, white on dark ones (luminance above 0.5 is light).
TextStyleFn contrast_text_style(Color backdrop);
TextStyleFn choice_label_text_style(bool selected);
TextStyleFn tab_label_text_style(bool selected);
TextStyleFn toggle_state_text_style(bool on);
TextStyleFn status_row_text_style(bool flag);

}  // namespace varnolith::ui::theme
