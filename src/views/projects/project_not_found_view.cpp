/*
 * Builds the overlay for a missing project folder: a badge, the title and message as the dialog
 * state gives them, and a row of buttons chosen by `ok_only`. Nothing is changed here; a press
 * sends a message, and its handler has to take the dialog away.
 */
#include "views/projects/project_not_found_view.hpp"

#include <utility>

#include "app/message/project_settings.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/shell/modal_frame.hpp"

namespace varnolith {
namespace {

// The box stays 56 by 56 while the "!" is sized through `scaled_text`, so the scaled sign has to
// fit those fixed sides.
ui::Element<Message> badge(TextSize size) {
    return ui::container<Message>(scaled_text("!", 32, size).style(ui::theme::alert_text_style))
        .width(56)
        .height(56)
        .center_x()
        .center_y()
        .style(ui::theme::error_circle_style);
}

ui::Element<Message> buttons(const ProjectNotFoundDialog& dialog, TextSize size) {
    // The space comes first so that it takes the free width and the buttons pushed after it end up
    // on the right.
    auto row = ui::row<Message>({ui::horizontal_space()}).spacing(12);
    if (dialog.ok_only) {
        row.push(dialog_button(scaled_text("OK", 14, size), ui::theme::toolkit_default_button_style)
                     .on_press(msg::CloseProjectNotFoundDialog{}));
    } else {
        // The message names no project, so its handler has to know which entry is meant.
        row.push(dialog_button(scaled_text("Remove from List", 14, size),
                               ui::theme::dismiss_error_button_style)
                     .on_press(msg::RemoveMissingProject{}));
        row.push(
            dialog_button(scaled_text("Dismiss", 14, size), ui::theme::toolkit_default_button_style)
                .on_press(msg::CloseProjectNotFoundDialog{}));
    }
    return row;
}

}  // namespace

ui::Element<Message> project_not_found_view(const ProjectNotFoundDialog& dialog, TextSize size) {
    auto content =
        ui::column<Message>(
            {badge(size), scaled_text(dialog.title, 20, size).style(ui::theme::body_text_style),
             scaled_text(dialog.message, 14, size).style(ui::theme::muted_text_style),
             buttons(dialog, size)})
            .spacing(16)
            .align_x(ui::Center);
    return centred_on_backdrop(ui::container<Message>(std::move(content))
                                   .width(420)
                                   .padding(24)
                                   .style(ui::theme::large_modal_card_style));
}

}  // namespace varnolith
