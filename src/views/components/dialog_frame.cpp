/*
 * Supplies the parts from which dialogs are put together: the pressable layer with its card, a
 * head, a scrolling body, a footer and error text. The parts do not call each other; a caller
 * builds the content from them and passes it to closing_card_layer last. They hold no state, and
 * closing, deleting and saving leave as the messages the caller supplied.
 */
#include "views/components/dialog_frame.hpp"

#include <utility>

#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {

// Forwards to the overload below with the usual card look, so both share one layout.
ui::Element<Message> closing_card_layer(ui::Element<Message> content, float width,
                                        std::optional<float> max_height, Message close) {
    return closing_card_layer(std::move(content), width, max_height, std::move(close),
                              ui::theme::pressable_modal_card_style);
}

ui::Element<Message> closing_card_layer(ui::Element<Message> content, float width,
                                        std::optional<float> max_height, Message close,
                                        ui::ContainerStyleFn card_style) {
    auto card =
        ui::container<Message>(std::move(content)).width(width).style(std::move(card_style));
    // Without a limit the card's height is left to its content.
    if (max_height) card.max_height(*max_height);
    auto backdrop = ui::container<Message>(std::move(card))
                        .width(ui::Fill)
                        .height(ui::Fill)
                        .center_x()
                        .center_y()
                        .style(ui::theme::modal_backdrop_style);
    // The button wraps backdrop and card together, so a press on a bare part of the card sends
    // close as well. The zero padding lets the backdrop reach the edges.
    return ui::button<Message>(std::move(backdrop))
        .padding(0)
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::bare_button_style)
        .on_press(std::move(close));
}

ui::Element<Message> dialog_head(std::string title, const char* close_mark, Message close,
                                 TextSize size) {
    auto close_button = ui::button<Message>(scaled_text(close_mark, 14, size))
                            .padding(ui::Padding(4, 8))
                            .on_press(std::move(close));
    return ui::container<Message>(
               ui::row<Message>({scaled_text(std::move(title), 20, size), ui::horizontal_space(),
                                 std::move(close_button)})
                   .align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(16, 20))
        .style(ui::theme::transparent_style);
}

namespace {

// Without a message the button is still shown but cannot be pressed.
ui::Element<Message> foot_button(ui::Text label, std::optional<Message> press) {
    return ui::button<Message>(std::move(label))
        .padding(ui::Padding(8, 16))
        .on_press_maybe(std::move(press));
}

}  // namespace

ui::Element<Message> form_dialog_foot(std::optional<Message> remove,
                                      std::optional<ui::Element<Message>> note, Message close,
                                      std::optional<Message> save, TextSize size) {
    // The presence of remove is the sole sign that an existing entry is being edited: with it the
    // footer has "Delete" and "Save", without it just "Create".
    const bool editing = remove.has_value();
    std::vector<ui::Element<Message>> items;
    if (remove)
        items.push_back(foot_button(
            scaled_text("Delete", 14, size).style(ui::theme::error_text_style), std::move(remove)));
    // The note does not depend on remove; it appears whenever the caller gives one.
    if (note) items.push_back(std::move(*note));
    // Takes up the free width, which keeps the last two buttons at the right even when nothing
    // stands before them.
    items.push_back(ui::horizontal_space());
    items.push_back(foot_button(scaled_text("Cancel", 14, size), std::move(close)));
    items.push_back(
        foot_button(scaled_text(editing ? "Save" : "Create", 14, size), std::move(save)));
    return ui::container<Message>(
               ui::row<Message>(std::move(items)).spacing(12).align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(16, 20))
        .style(ui::theme::modal_footer_style);
}

// The padding sits inside the scroll area, so it moves with the sections.
ui::Element<Message> scrolling_body(std::vector<ui::Element<Message>> sections) {
    return ui::scrollable<Message>(
        ui::container<Message>(ui::column<Message>(std::move(sections)).spacing(16))
            .width(ui::Fill)
            .padding(ui::Padding(16, 20)));
}

ui::Element<Message> field_error(std::string text, TextSize size) {
    return scaled_text(std::move(text), 12, size).style(ui::theme::error_text_style);
}

}  // namespace varnolith
