#pragma once

// The demo's own looks, from the palette roles of the theme.

#include "ui/style.hpp"

namespace varnolith::demo::styles {

ui::ContainerStyle page(const ui::Theme& theme);
ui::ContainerStyle card(const ui::Theme& theme);
ui::ContainerStyle tooltip(const ui::Theme& theme);
ui::ContainerStyle toast(const ui::Theme& theme);
ui::ContainerStyleFn badge(ui::Color color);
ui::ContainerStyleFn drop_zone(bool hovered);
ui::ButtonStyle row(const ui::Theme& theme, ui::ButtonStatus status);
// A label chip in the label's colour, darker while hovered.
ui::ButtonStyleFn chip(ui::Color color);
ui::ButtonStyle toast_close(const ui::Theme& theme, ui::ButtonStatus status);
ui::TextStyle muted(const ui::Theme& theme);
ui::SvgStyle accent_icon(const ui::Theme& theme);
ui::TextInputStyle field(const ui::Theme& theme, ui::TextInputStatus status);

}  // namespace varnolith::demo::styles
