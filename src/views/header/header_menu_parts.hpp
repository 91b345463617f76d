#pragma once

// Pieces every header menu is built from: full-width rows, separators, section headers and the
// panel.

#include <string>
#include <utility>
#include <vector>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith::menu {

using E = ui::Element<Message>;

// A row of the full column width.
inline E row_button(E content, ui::Padding padding, ui::ButtonStyleFn style, Message press) {
    return ui::button<Message>(std::move(content))
        .width(ui::Fill)
        .padding(padding)
        .style(std::move(style))
        .on_press(std::move(press));
}

inline E separator() {
    return ui::container<Message>(ui::space(ui::Fill, ui::Fixed(1)))
        .width(ui::Fill)
        .height(ui::Fixed(1))
        .style(ui::theme::divider_style);
}

inline E section_header(std::string text, TextSize size) {
    return scaled_text(std::move(text), 10, size).style(ui::theme::faint_text_style);
}

// A column of `width` in the dropdown panel. A scrolling panel is no taller than the room below
// its offset and scrolls what does not fit.
inline E panel(std::vector<E> rows, float width, float spacing, float padding,
               bool scrolls = false) {
    E column = ui::column<Message>(std::move(rows)).width(ui::Fixed(width)).spacing(spacing);
    if (scrolls) column = ui::scrollable<Message>(std::move(column));
    return ui::container<Message>(std::move(column))
        .padding(padding)
        .style(ui::theme::dropdown_style);
}

}  // namespace varnolith::menu
