/*
 * Supplies the shared frame and small parts of dialogs, so that they agree in backdrop, placing
 * and button size. A dialog either builds its own card and passes it to centred_on_backdrop, or
 * gives bare content to wrapped_dialog.
 */
#include "views/shell/modal_frame.hpp"

#include <utility>

#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "views/components/dialog_frame.hpp"

namespace varnolith {

ui::Element<Message> empty_slot() { return ui::space(ui::Fixed(0), ui::Fixed(0)); }

ui::Button<Message> dialog_button(ui::Text label, ui::ButtonStyleFn style) {
    return ui::button<Message>(std::move(label))
        .padding(ui::Padding(10, 20))
        .style(std::move(style));
}

// Filling both directions makes the backdrop cover the window and gives the centring its room.
ui::Element<Message> centred_on_backdrop(ui::Element<Message> card) {
    return ui::container<Message>(std::move(card))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y()
        .style(ui::theme::modal_backdrop_style);
}

ui::Element<Message> wrapped_dialog(ui::Element<Message> content, float width,
                                    std::optional<float> max_height, Message close) {
    return closing_card_layer(std::move(content), width, max_height, std::move(close));
}

}  // namespace varnolith
