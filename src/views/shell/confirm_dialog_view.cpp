/*
 * Draws the confirmation question as a card on a dimmed backdrop, with a warning and a word to
 * type as optional parts. The typed text lives in ConfirmDialog and not in the view: an edit goes
 * out as ConfirmInputChanged, and the dialog passed to a later call carries the result. From that,
 * confirm_input_matches decides whether Confirm can be pressed.
 */
#include "views/shell/confirm_dialog_view.hpp"

#include <string>
#include <utility>

#include "app/message/notifications.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/shell/modal_frame.hpp"

namespace varnolith {
namespace {

ui::Element<Message> warning_box(const std::string& warning, TextSize size) {
    auto line =
        ui::row<Message>({scaled_text("! ", 14, size).style(ui::theme::warning_text_style),
                          scaled_text(warning, 13, size).style(ui::theme::warning_text_style)})
            .align_y(ui::Center);
    return ui::container<Message>(std::move(line))
        .width(ui::Fill)
        .padding(ui::Padding(8, 12))
        .style(ui::theme::warning_box_style);
}

// Needs `required_word` to be set, because it is dereferenced below; confirm_dialog_view checks
// this before the call.
ui::Element<Message> typed_word(const ConfirmDialog& dialog, TextSize size) {
    auto input = ui::text_input<Message>("", dialog.input)
                     .size(text_size_scale(14, size))
                     .padding(10)
                     .on_input([](std::string text) {
                         return Message{msg::ConfirmInputChanged{std::move(text)}};
                     });
    return ui::column<Message>(
               {scaled_text("Type \"" + *dialog.required_word + "\" to confirm:", 13, size)
                    .style(ui::theme::faint_text_style),
                std::move(input)})
        .spacing(8);
}

ui::Element<Message> buttons(const ConfirmDialog& dialog, TextSize size) {
    // One result drives both the look of Confirm and its message, so the two cannot disagree.
    const bool can_confirm = confirm_input_matches(dialog);
    auto cancel =
        dialog_button(scaled_text("Cancel", 14, size), ui::theme::toolkit_outline_button_style)
            .on_press(msg::ConfirmDialogCancelled{});
    auto confirm =
        dialog_button(scaled_text("Confirm", 14, size).style(ui::theme::white_text_style),
                      ui::theme::confirm_danger_button_style(can_confirm));
    // Without a message the button has nothing to send, so this condition is what holds the action
    // back until the input matches.
    if (can_confirm) confirm.on_press(msg::ConfirmDialogConfirmed{});
    return ui::row<Message>({ui::horizontal_space(), std::move(cancel), std::move(confirm)})
        .spacing(12);
}

}  // namespace

ui::Element<Message> confirm_dialog_view(const ConfirmDialog& dialog, TextSize size) {
    // An absent part leaves an empty slot, so the column keeps five children and the later ones
    // keep their place. The slots still cost spacing: with both parts absent, message and buttons
    // stand 3 * 16 = 48 apart.
    auto card_content =
        ui::column<Message>(
            {scaled_text(dialog.title, 20, size).style(ui::theme::body_text_style),
             scaled_text(dialog.message, 14, size).style(ui::theme::muted_text_style),
             dialog.warning ? warning_box(*dialog.warning, size) : empty_slot(),
             dialog.required_word ? typed_word(dialog, size) : empty_slot(), buttons(dialog, size)})
            .spacing(16);
    return centred_on_backdrop(ui::container<Message>(std::move(card_content))
                                   .width(400)
                                   .padding(24)
                                   .style(ui::theme::large_modal_card_style));
}

}  // namespace varnolith
