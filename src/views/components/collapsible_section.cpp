/*
 * Builds foldable section headers and the sections under them. The fold state belongs to the
 * caller: it comes in as a flag, and a press only sends the toggle message.
 */
#include "views/components/collapsible_section.hpp"

#include <string>
#include <utility>

#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {

ui::Element<Message> collapsible_header(std::string title, bool collapsible, bool collapsed,
                                        std::optional<Message> toggle, TextSize size) {
    auto line = ui::row<Message>(
                    {scaled_text(std::move(title), 11, size).style(ui::theme::muted_text_style),
                     ui::horizontal_space()})
                    .spacing(8)
                    .align_y(ui::Center);
    // The marker depends on collapsible alone, so it also appears when no toggle is given.
    if (collapsible)
        line.push(scaled_text(collapsed ? "\u25B6" : "\u25BC", 14, size)
                      .style(ui::theme::muted_text_style));
    // The one-pixel line is a styled container around a tiny text.
    auto divider = ui::container<Message>(ui::text("").size(1))
                       .width(ui::Fill)
                       .height(ui::Fixed(1))
                       .style(ui::theme::divider_style);
    auto header = ui::column<Message>(
        {ui::container<Message>(std::move(line)).style(ui::theme::bare_border_style),
         std::move(divider)});
    // Both conditions are needed for a button: a toggle passed for a section that is not
    // collapsible is dropped, and the header stays plain.
    if (!collapsible || !toggle) return header;
    return ui::button<Message>(std::move(header))
        .padding(0)
        .style(ui::theme::collapsible_header_button_style)
        .on_press(std::move(*toggle));
}

ui::Element<Message> collapsible_section(std::string title, bool collapsed, Message toggle,
                                         ui::Element<Message> body, TextSize size) {
    auto header = collapsible_header(std::move(title), true, collapsed, std::move(toggle), size);
    // The body is already built by the caller; when collapsed it is simply not placed in the tree.
    if (collapsed) return ui::column<Message>({std::move(header)});
    return ui::column<Message>({std::move(header), std::move(body)}).spacing(12);
}

}  // namespace varnolith
