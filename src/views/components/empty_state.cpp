/*
 * Builds the centred panel for an empty project: a title, a sentence, three create buttons and an
 * optional hint. empty_state_view makes the buttons through empty_state_button, whose press sends
 * ShowCreateItemModal with the kind. The project's own word for an issue changes labels only,
 * never the kind that is sent.
 */
#include "views/components/empty_state.hpp"

#include <cctype>
#include <string>
#include <utility>

#include "app/message/create_item.hpp"
#include "models/enum_display.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/help_icon.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

constexpr ui::Color issue_colour{0.23f, 0.51f, 0.97f, 1};
constexpr ui::Color bug_colour{0.94f, 0.27f, 0.27f, 1};
constexpr ui::Color epic_colour{0.58f, 0.47f, 0.87f, 1};

// The item words are ASCII, so a byte-wise lower case is the word's lower case.
std::string lower_case(std::string_view word) {
    std::string out(word);
    // tolower is undefined for negative values other than EOF, and char may be signed, so the byte
    // goes through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The label and the kind are separate arguments, since the label may be the project's word while
// the kind stays fixed.
ui::Element<Message> empty_state_button(std::string_view label, ItemType kind, ui::Color colour,
                                        TextSize size) {
    auto content =
        ui::row<Message>(
            {ui::text("+").size(text_size_scale(14, size)).style(ui::theme::white_text_style),
             ui::text(" " + std::string(label))
                 .size(text_size_scale(14, size))
                 .style(ui::theme::white_text_style)})
            .align_y(ui::Center);
    return ui::button<Message>(std::move(content))
        .padding(ui::Padding(10, 16))
        .style(ui::theme::empty_state_button_style(colour))
        .on_press(msg::ShowCreateItemModal{kind});
}

ui::Element<Message> empty_state_view(TextSize size, ItemTerminology terminology,
                                      std::optional<std::string> hint) {
    // Used as it stands on the button and in lower case within the sentence: for a word "Ticket"
    // the button reads "+ Ticket" and the text "Create your first ticket, bug, or epic to get
    // started".
    const std::string_view word = item_word(terminology);
    auto buttons = ui::row<Message>({empty_state_button(word, ItemType::Issue, issue_colour, size),
                                     empty_state_button("Bug", ItemType::Bug, bug_colour, size),
                                     empty_state_button("Epic", ItemType::Epic, epic_colour, size)})
                       .spacing(12);
    auto content =
        ui::column<Message>(
            {scaled_text("No items yet", 20, size).style(ui::theme::body_text_style),
             ui::space(ui::Shrink, 8),
             scaled_text("Create your first " + lower_case(word) + ", bug, or epic to get started",
                         14, size)
                 .style(ui::theme::muted_text_style),
             ui::space(ui::Shrink, 24), std::move(buttons)})
            .align_x(ui::Center);
    // The gap is added together with the hint, so without one the buttons end the column.
    if (hint) content.push(ui::space(ui::Shrink, 16)).push(help_icon(std::move(*hint), size));
    // Filling both directions gives the centring the whole area to work in.
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y();
}

}  // namespace varnolith
