/*
 * Declares functions that share one signature and turn a theme and an input status into a finished
 * style, returned by value.
 */
#pragma once

// The looks of one-line inputs and multi-line editors.

#include "ui/style.hpp"

namespace varnolith::ui::theme {

TextInputStyle form_input_style(const Theme& theme, TextInputStatus status);
TextInputStyle template_input_style(const Theme& theme, TextInputStatus status);
TextInputStyle status_input_style(const Theme& theme, TextInputStatus status);
TextInputStyle note_input_style(const Theme& theme, TextInputStatus status);
TextInputStyle sidebar_filter_input_style(const Theme& theme, TextInputStatus status);
TextInputStyle note_editor_style(const Theme& theme, TextInputStatus status);
// No fill and no border, so whatever lies behind the field shows through.
TextInputStyle palette_input_style(const Theme& theme, TextInputStatus status);
// Its border is primary and 2 wide in any status, not just on focus.
TextInputStyle annotation_text_input_style(const Theme& theme, TextInputStatus status);
// The border turns primary while the field has focus.
TextInputStyle focus_input_style(const Theme& theme, TextInputStatus status);
// Also turns its border primary on focus.
TextInputStyle editor_field_style(const Theme& theme, TextInputStatus status);
// Looks the same in any status.
TextInputStyle request_input_style(const Theme& theme, TextInputStatus status);

}  // namespace varnolith::ui::theme
