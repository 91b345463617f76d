/*
 * Builds the card shown when an item being edited was also changed outside the application. It
 * names the item, lists the changes if there are any and offers three ways out, each sending its
 * own message. The messages carry no item ID, so whatever handles them has to know the conflict
 * from the state.
 */
#include "views/item_editor/conflict_dialog.hpp"

#include <string>
#include <utility>

#include "app/message/external_changes.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/shell/modal_frame.hpp"

namespace varnolith {
namespace {

// The break goes before a line and just when something is already there, so there is none at the
// end: "a" and "b" give "a\nb". Empty strings at the start leave no trace, while one in the middle
// leaves a blank line.
std::string joined_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

ui::Element<Message> changes_box(const ConflictState& conflict, TextSize size) {
    std::string changes = joined_lines(conflict.changes);
    // Tested after joining, so a list holding nothing but empty strings also draws no box. An
    // element is returned either way, which lets the dialog keep a fixed list of children.
    if (changes.empty()) return empty_slot();
    return ui::container<Message>(
               scaled_text(std::move(changes), 12, size).style(ui::theme::faint_text_style))
        .width(ui::Fill)
        .padding(ui::Padding(8, 12))
        .style(ui::theme::warning_box_style);
}

}  // namespace

ui::Element<Message> conflict_dialog(const ConflictState& conflict, TextSize size) {
    auto heading =
        ui::row<Message>({scaled_text("⚠ ", 20, size).style(ui::theme::warning_text_style),
                          scaled_text("External Changes Detected", 20, size)
                              .style(ui::theme::warning_text_style)})
            .align_y(ui::Center);
    // The stretching space sets "Dismiss" apart on the left and pushes the two choices that settle
    // the conflict to the right edge.
    auto buttons = ui::row<Message>({dialog_button(scaled_text("Dismiss", 14, size),
                                                   ui::theme::toolkit_outline_button_style)
                                         .on_press(msg::ConflictDismiss{}),
                                     ui::horizontal_space(),
                                     dialog_button(scaled_text("Use External Version", 14, size),
                                                   ui::theme::use_external_button_style)
                                         .on_press(msg::ConflictUseExternal{}),
                                     dialog_button(scaled_text("Keep My Changes", 14, size),
                                                   ui::theme::keep_changes_button_style)
                                         .on_press(msg::ConflictKeepMine{})})
                       .spacing(12);
    auto content =
        ui::column<Message>(
            {std::move(heading),
             scaled_text(conflict.item_id + " was modified externally while you were editing.", 14,
                         size)
                 .style(ui::theme::muted_text_style),
             changes_box(conflict, size),
             scaled_text("Choose how to resolve this conflict:", 12, size)
                 .style(ui::theme::faint_text_style),
             std::move(buttons)})
            .spacing(16);
    // The width is fixed, so a long change line has to fit the 480 less the paddings of the card
    // and the box, whereas the height follows the number of changes.
    return centred_on_backdrop(ui::container<Message>(std::move(content))
                                   .width(480)
                                   .padding(24)
                                   .style(ui::theme::conflict_card_style));
}

}  // namespace varnolith
