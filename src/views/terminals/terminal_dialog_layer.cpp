/*
 * Lays a dialog over the window as a stack of two full-size layers: a button that sends `close`,
 * and a container that centres the content above it.
 */
#include "views/terminals/terminal_dialog_layer.hpp"

#include <utility>

#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"

namespace varnolith {

ui::Element<Message> terminal_dialog_layer(ui::Element<Message> content, Message close) {
    // The button needs some content, so it gets an empty text; its size comes from the two Fill
    // settings.
    auto backdrop = ui::button<Message>(ui::text("").size(1))
                        .width(ui::Fill)
                        .height(ui::Fill)
                        .style(ui::theme::backdrop_button_style)
                        .on_press(std::move(close));
    // Padding and panel style belong to the inner container. On the outer one, which fills the
    // window to centre the panel, they would cover the whole backdrop.
    auto panel = ui::container<Message>(ui::container<Message>(std::move(content))
                                            .padding(24)
                                            .style(ui::theme::dialog_panel_style))
                     .width(ui::Fill)
                     .height(ui::Fill)
                     .center_x()
                     .center_y();
    return ui::stack<Message>({std::move(backdrop), std::move(panel)})
        .width(ui::Fill)
        .height(ui::Fill);
}

}  // namespace varnolith
