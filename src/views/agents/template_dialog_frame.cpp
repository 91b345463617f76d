/*
 * Puts a window-filling button beneath a centred panel, so a press beside the panel sends the
 * message the caller chose, such as closing or cancelling. The size functions derive the dialogs'
 * text sizes from the application's setting, so both dialogs scale alike.
 */
#include "views/agents/template_dialog_frame.hpp"

#include <utility>

#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "views/components/overlay_layer.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {

ui::Element<Message> template_dialog_frame(std::vector<ui::Element<Message>> column,
                                           Message backdrop) {
    // The empty text is just content for the button; filling both ways is what makes it cover the
    // window.
    auto press_beside = ui::button<Message>(ui::text("").size(1))
                            .width(ui::Fill)
                            .height(ui::Fill)
                            .padding(ui::Padding(5, 10))
                            .style(ui::theme::backdrop_button_style)
                            .on_press(std::move(backdrop));
    // The 450-wide column plus 24 of padding on each side makes the panel 498 wide.
    auto panel = ui::container<Message>(
                     ui::column<Message>(std::move(column)).width(ui::Fixed(450)).spacing(16))
                     .padding(24)
                     .style(ui::theme::dialog_panel_style);
    return centred_over<Message>(std::move(press_beside), std::move(panel));
}

float template_title_size(TextSize size) { return text_size_step(17, 3, size); }
float template_input_size(TextSize size) { return text_size_step(12, 2, size); }
float template_label_size(TextSize size) { return text_size_scale(11, size); }

}  // namespace varnolith
