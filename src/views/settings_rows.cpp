/*
 * Builds the parts of the settings screens: the tab bar, the list rows, the list header with its
 * add button and the scrolling area around the content. Tabs and list rows serve both the
 * application-wide settings and a project's own: the `global` flag picks which family of messages
 * their buttons send. The row builders pass their parts to row_card, which gives them a common
 * frame. No state is kept here; a press sends a message, and its effect shows when a later call
 * gets changed arguments.
 */
#include "views/settings_rows.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "app/state/widget_ids.hpp"
#include "models/text_helpers.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// The order matters twice: it is the order on screen, and settings_tabs takes the front of it for
// the global settings, so tabs meant just for projects belong at the end.
constexpr std::array<std::pair<SettingsTab, const char*>, 6> tab_labels{{
    {SettingsTab::General, "General"},
    {SettingsTab::Assignees, "Assignees"},
    {SettingsTab::Labels, "Labels"},
    {SettingsTab::Statuses, "Statuses"},
    {SettingsTab::Sprints, "Sprints"},
    {SettingsTab::Archive, "Archive"},
}};
// With 4, the global settings end at Statuses; Sprints and Archive appear for a project alone. A
// new tab for both has to go before Sprints and raise this number.
constexpr std::size_t global_tab_count = 4;

E tab_button(SettingsTab tab, const char* label, bool selected, bool global, TextSize size) {
    Message press = global ? Message{msg::SelectGlobalSettingsTab{tab}}
                           : Message{msg::SelectProjectSettingsTab{tab}};
    return ui::button<Message>(
               scaled_text(label, 12, size).style(ui::theme::tab_label_text_style(selected)))
        .padding(ui::Padding(8, 12))
        .style(ui::theme::settings_tab_style(selected))
        .on_press(std::move(press));
}

E edit_button(Message press, TextSize size) {
    return ui::button<Message>(scaled_text("Edit", 12, size).style(ui::theme::muted_text_style))
        .padding(ui::Padding(6, 12))
        .style(ui::theme::muted_outline_button_style)
        .on_press(std::move(press));
}

// The card every list row sits in.
E row_card(std::vector<E> items) {
    return ui::container<Message>(
               ui::row<Message>(std::move(items)).spacing(12).align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(12, 16))
        .style(ui::theme::card_style);
}

// An arrow without a message is disabled: faint, and no hover fill.
E arrow_button(const char* glyph, std::optional<Message> press, TextSize size) {
    // Taken before `press` is moved into the button, since the glyph's style and the button's
    // style both depend on it.
    const bool disabled = !press;
    return ui::button<Message>(
               scaled_text(glyph, 11, size)
                   .style(disabled ? ui::theme::faint_text_style : ui::theme::muted_text_style))
        .padding(ui::Padding(4, 6))
        .style(ui::theme::status_row_button_style(disabled))
        .on_press_maybe(std::move(press));
}

E badge(const char* label, ui::TextStyleFn text_style, ui::ContainerStyleFn style, TextSize size) {
    return ui::container<Message>(scaled_text(label, 11, size).style(std::move(text_style)))
        .padding(ui::Padding(4, 8))
        .style(std::move(style));
}

E completion_badge(bool completed, TextSize size) {
    if (completed)
        return badge("Complete", ui::theme::success_text_style, ui::theme::success_tint_style,
                     size);
    return badge("Outstanding", ui::theme::faint_text_style, ui::theme::muted_rounded_style, size);
}

E board_badge(bool on_board, TextSize size) {
    if (on_board)
        return badge("Board", ui::theme::accent_text_style, ui::theme::primary_tint_style, size);
    return badge("Hidden", ui::theme::faint_text_style, ui::theme::muted_rounded_style, size);
}

}  // namespace

E settings_tabs(SettingsTab active, bool global, TextSize size) {
    const std::size_t count = global ? global_tab_count : tab_labels.size();
    std::vector<E> tabs;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [tab, label] = tab_labels[i];
        tabs.push_back(tab_button(tab, label, tab == active, global, size));
    }
    return ui::container<Message>(ui::row<Message>(std::move(tabs)).spacing(4))
        .width(ui::Fill)
        .padding(ui::Padding(12, 24, 0, 24));
}

E settings_row(std::string title, std::string description, E control, TextSize size) {
    // The gap is an item of the column, so the spacing of 4 falls on both sides of it: the control
    // sits 4 + 12 + 4 = 20 below the description.
    return ui::column<Message>(
               {scaled_text(std::move(title), 14, size).style(ui::theme::body_text_style),
                scaled_text(std::move(description), 12, size).style(ui::theme::muted_text_style),
                settings_gap(12), std::move(control)})
        .spacing(4);
}

E label_settings_row(const Label& label, bool global, TextSize size) {
    Message edit = global ? Message{msg::OpenGlobalLabelModal{label.id}}
                          : Message{msg::OpenProjectLabelModal{label.id}};
    // The swatch is an empty 16 by 16 space that gets its colour from the container's fill. The
    // horizontal space after the name takes the free width and pushes the edit button to the far
    // end.
    return row_card({ui::container<Message>(ui::space(ui::Fixed(16), ui::Fixed(16)))
                         .width(ui::Fixed(16))
                         .height(ui::Fixed(16))
                         .style(ui::theme::rounded_fill_style(settings_hex_colour(label.colour))),
                     scaled_text(label.name, 14, size).style(ui::theme::body_text_style),
                     ui::horizontal_space(), edit_button(std::move(edit), size)});
}

// `position` is the row's zero-based place in a list of `count` rows. The two decide which arrows
// work and nothing else.
E status_settings_row(const Status& status, bool global, TextSize size, std::size_t position,
                      std::size_t count) {
    const std::string& id = status.id;
    std::optional<Message> up;
    std::optional<Message> down;
    // An end of the list leaves its message unset, which disables that arrow. In a list of 3,
    // position 0 can move down, position 1 both ways and position 2 up, since 2 + 1 < 3 is false;
    // a single row has both arrows disabled.
    if (position > 0)
        up = global ? Message{msg::MoveGlobalStatusUp{id}} : Message{msg::MoveProjectStatusUp{id}};
    // Adding to `position` avoids `count - 1`, which would wrap to a huge value for a count of 0.
    if (position + 1 < count)
        down = global ? Message{msg::MoveGlobalStatusDown{id}}
                      : Message{msg::MoveProjectStatusDown{id}};
    Message edit =
        global ? Message{msg::OpenGlobalStatusModal{id}} : Message{msg::OpenProjectStatusModal{id}};
    // The stored order, not the place in the list: gaps and ties show as they are.
    const std::uint64_t number = std::uint64_t{status.order} + 1;
    // An order of 0 shows as 1. The order is widened to 64 bits before the addition, so the
    // largest value of a narrower type does not wrap to 0.
    return row_card(
        {ui::container<Message>(
             scaled_text(std::to_string(number), 10, size).style(ui::theme::muted_text_style))
             .width(ui::Fixed(24))
             .center_x(),
         scaled_text(status.name, 14, size).style(ui::theme::body_text_style),
         ui::horizontal_space(),
         ui::row<Message>(
             {arrow_button("▲", std::move(up), size), arrow_button("▼", std::move(down), size)})
             .spacing(2),
         completion_badge(status.is_completed, size), board_badge(status.show_on_board, size),
         edit_button(std::move(edit), size)});
}

E assignee_settings_row(const Assignee& assignee, bool global, TextSize size) {
    Message edit = global ? Message{msg::OpenGlobalAssigneeModal{assignee.id}}
                          : Message{msg::OpenProjectAssigneeModal{assignee.id}};
    return row_card(
        {assignee_identity(assignee, ui::theme::primary_avatar_style, ui::theme::body_text_style,
                           ui::theme::muted_text_style, size),
         ui::horizontal_space(), edit_button(std::move(edit), size)});
}

// The caller supplies three styles so that one layout can serve different settings. The initials
// stay white, so `badge` needs a fill that white can be read on.
E assignee_identity(const Assignee& assignee, ui::ContainerStyleFn badge,
                    ui::TextStyleFn name_style, ui::TextStyleFn kind_style, TextSize size) {
    return ui::row<Message>(
               {ui::container<Message>(scaled_text(assignee_badge_initials(assignee), 10, size)
                                           .style(ui::theme::white_text_style))
                    .width(ui::Fixed(32))
                    .height(ui::Fixed(32))
                    .center_x()
                    .center_y()
                    .style(std::move(badge)),
                ui::column<Message>(
                    {scaled_text(assignee.name, 14, size).style(std::move(name_style)),
                     scaled_text(std::string(assignee_kind_text(assignee.type)), 11, size)
                         .style(std::move(kind_style))})
                    .spacing(2)})
        .spacing(12)
        .align_y(ui::Center);
}

std::string assignee_badge_initials(const Assignee& assignee) {
    // A stored avatar wins whatever it holds, and it is not shortened or changed to upper case.
    if (assignee.avatar) return *assignee.avatar;
    // Takes the first two characters of the name, not one per word: "build bot" gives "BU".
    return to_upper_unicode(first_chars(assignee.name, 2));
}

// Reads six hex digits, with or without '#' in front: "#ff8000" gives 255, 128, 0, which the
// division turns into about 1.0, 0.5, 0.0. Text of another length gives the fallback colour.
ui::Color settings_hex_colour(std::string_view text) {
    constexpr std::array<std::uint8_t, 3> fallback{59, 130, 246};
    // For text that is empty or made of '#' alone, find_first_not_of returns npos; the min cuts
    // that to the length, as removing more than the view holds is undefined.
    text.remove_prefix(std::min(text.find_first_not_of('#'), text.size()));
    std::array<std::uint8_t, 3> channels = fallback;
    // A channel falls back by itself: in "12zz56" the middle pair is not hex, so green becomes 130
    // while red and blue are 18 and 86. The size check also keeps substr within the text.
    if (text.size() == 6)
        for (std::size_t i = 0; i < channels.size(); ++i)
            channels[i] = ui::read_hex_pair(text.substr(2 * i, 2)).value_or(fallback[i]);
    return ui::Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, 1.0f};
}

E settings_add_button(std::string_view add_text, Message press, TextSize size) {
    return ui::button<Message>(ui::row<Message>({scaled_text("+", 12, size),
                                                 scaled_text(std::string(add_text), 12, size)})
                                   .spacing(4))
        .padding(ui::Padding(6, 12))
        .style(ui::theme::primary_button_style)
        .on_press(std::move(press));
}

E settings_scroll_area(E content) {
    // The id is a shared constant, so code elsewhere can address this area without holding the
    // element. It also means that two such areas should not be in one tree.
    return ui::scrollable<Message>(
               ui::container<Message>(std::move(content)).width(ui::Fill).padding(24))
        .vertical_scrollbar(ui::Scrollbar{.width = 10, .scroller_width = 10})
        .width(ui::Fill)
        .height(ui::Fill)
        .id(std::string(ids::settings_content));
}

E settings_action_row(ui::Text title, ui::Text description, E control) {
    return ui::row<Message>(
               {ui::column<Message>({std::move(title).style(ui::theme::body_text_style),
                                     std::move(description).style(ui::theme::muted_text_style)})
                    .spacing(4),
                ui::horizontal_space(), std::move(control)})
        .spacing(12)
        .align_y(ui::Center);
}

E settings_gap(float height) { return ui::space(ui::Shrink, ui::Fixed(height)); }

E settings_list_header(E title, std::string_view add_text, Message add, TextSize size) {
    return ui::row<Message>({std::move(title), ui::horizontal_space(),
                             settings_add_button(add_text, std::move(add), size)})
        .width(ui::Fill)
        .align_y(ui::Center);
}

std::string_view assignee_kind_text(AssigneeType type) {
    // A type other than AiAgent reads as "Person", so a new enumerator needs its own case here.
    // The view points at a literal and stays valid after the call.
    return type == AssigneeType::AiAgent ? "AI Agent" : "Person";
}

}  // namespace varnolith
