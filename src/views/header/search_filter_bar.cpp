/*
 * Builds the bar with the search field, the filter and sort chips and the view choices. The active
 * filters and sort criteria are turned into chips that carry the message to remove or flip
 * themselves. filter_and_sort_controls lines these up behind their "+" buttons, view_controls
 * makes the buttons for the right end, and search_filter_bar arranges both lists on two lines or
 * in one wrapping row. Typing and presses go out as messages, and the bar shows their effect when
 * it is built again from the changed app.
 */
#include "views/header/search_filter_bar.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/message/palette.hpp"
#include "app/message/view_filters.hpp"
#include "models/enum_display.hpp"
#include "ui/color_text.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/header_choices.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

constexpr float chip_text_size = 11;  // fixed at every text size
// Shared by the sort chips, whereas a label's chip takes the label's own colour.
constexpr ui::Color sort_chip_colour{0.388f, 0.4f, 0.945f, 1.0f};

// Returns the row itself, so that callers can go on to set wrapping or padding.
ui::Row<Message> centred_row(std::vector<E> children, float spacing) {
    return ui::row<Message>(std::move(children)).spacing(spacing).align_y(ui::Center);
}

// Works for any record with a string id and returns the first match, or null when there is none.
// The pointer leads into the vector and is good only while that is left unchanged.
template <class Record>
const Record* find_by_id(const std::vector<Record>& records, const std::string& id) {
    auto found =
        std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.id == id; });
    return found == records.end() ? nullptr : &*found;
}

// How a chip looks: neutral on the muted box, or white on a colour.
struct ChipLook {
    ui::ContainerStyleFn box;
    ui::TextStyleFn text;  // none: the theme's text colour
    ui::SvgStyleFn icon;
    // Styles the cross and, on a sort chip, also the label, which is a button there.
    ui::ButtonStyleFn remove;
};

// The empty second value means no text style; filter_chip tests for it before styling the label.
ChipLook neutral_look() {
    return {
        ui::theme::muted_box_style, {}, ui::theme::muted_icon_style, ui::theme::bare_button_style};
}

// Only the fill follows the argument; the text and the cross keep their white tones on whatever
// colour is given.
ChipLook coloured_look(ui::Color colour) {
    return {ui::theme::rounded_fill_style(colour), ui::theme::white_text_style,
            ui::theme::dim_white_icon_style, ui::theme::chip_remove_button_style};
}

// With a padding of 0 the button is no larger than its 10 by 10 cross, which keeps the chip low.
E remove_button(const ChipLook& look, Message remove) {
    return ui::button<Message>(ui::svg(icons::close()).width(10).height(10).style(look.icon))
        .padding(0)
        .style(look.remove)
        .on_press(std::move(remove));
}

// A chip's label is what gives way in a tight bar: cut with "…", whole in its tip.
ui::Text chip_label(std::string label) {
    return ui::text(std::move(label)).size(chip_text_size).wrapping(ui::Wrapping::Ellipsis);
}

E filter_chip(std::string label, const ChipLook& look, Message remove) {
    auto text = chip_label(std::move(label));
    // A neutral look has no text style, so the label then keeps the theme's colour.
    if (look.text) text.style(look.text);
    return ui::container<Message>(
               centred_row({std::move(text), remove_button(look, std::move(remove))}, 4))
        .padding(ui::Padding(2, 6))
        .style(look.box);
}

// The chip has two separate presses: the label flips the direction and the cross drops the
// criterion. A chip for an ascending title sort ends in "↑", and a press on it asks for the
// opposite direction.
E sort_chip(const SortCriterion& criterion) {
    // look.text is used below without a test, which holds because coloured_look sets it; a neutral
    // look would need the test that filter_chip makes.
    const ChipLook look = coloured_look(sort_chip_colour);
    std::string label = std::string(fmt_sort_field(criterion.field)) +
                        (criterion.direction == SortDirection::Ascending ? " ↑" : " ↓");
    auto toggle = ui::button<Message>(chip_label(std::move(label)).style(look.text))
                      .padding(ui::Padding(0, 2))
                      .style(look.remove)
                      .on_press(msg::ToggleSortDirection{criterion.field});
    // The two buttons lie side by side in a plain container rather than one inside the other, so
    // each press has one clear target.
    return ui::container<Message>(
               centred_row({std::move(toggle),
                            remove_button(look, msg::RemoveSortCriterion{criterion.field})},
                           4))
        .padding(ui::Padding(2, 6))
        .style(look.box);
}

// Starts from the same size as the chips, 11, but follows the text size setting, which they do
// not.
E clear_all_button(TextSize size, Message clear) {
    return ui::button<Message>(
               scaled_text("Clear all", 11, size).style(ui::theme::muted_text_style))
        .padding(0)
        .style(ui::theme::link_button_style)
        .on_press(std::move(clear));
}

// The chips and their "Clear all", or a space of width 0 when there is no chip.
E chip_row(std::vector<E> chips, TextSize size, Message clear) {
    // Tested before the button is added, since afterwards the list would never be empty. Two chips
    // give a row of three elements.
    if (chips.empty()) return ui::space(ui::Fixed(0), ui::Shrink);
    chips.push_back(clear_all_button(size, std::move(clear)));
    return centred_row(std::move(chips), 8);
}

// Filters naming no label, sprint or epic of the project give no chip.
std::vector<E> filter_chips(const App& app) {
    std::vector<E> chips;
    // Types need no lookup, as the value itself gives the label. The chips come in the order of
    // the filter menu's sections: types, labels, sprints, epics.
    for (ItemType type : app.type_filters)
        chips.push_back(filter_chip(item_type_label(type, app.item_terminology), neutral_look(),
                                    msg::RemoveTypeFilter{type}));
    // The filter holds ids, so the record is looked up for its name and colour. The message
    // carries the id again, because that is what the filter list is matched by.
    for (const std::string& id : app.label_filters)
        if (const Label* label = find_by_id(app.labels, id))
            chips.push_back(filter_chip(label->name,
                                        coloured_look(ui::parse_hex_colour(label->colour)),
                                        msg::RemoveLabelFilter{id}));
    for (const std::string& id : app.sprint_filters)
        if (const Sprint* sprint = find_by_id(app.sprints, id))
            chips.push_back(filter_chip(sprint->name, neutral_look(), msg::RemoveSprintFilter{id}));
    for (const std::string& id : app.epic_filters)
        if (const Epic* epic = find_by_id(app.epics, id))
            chips.push_back(filter_chip(epic->title, neutral_look(), msg::RemoveEpicFilter{id}));
    return chips;
}

E menu_button(std::vector<E> content, Message press) {
    return ui::button<Message>(centred_row(std::move(content), 4))
        .padding(ui::Padding(6, 10))
        .style(ui::theme::menu_item_button_style)
        .on_press(std::move(press));
}

E add_button(const char* word, TextSize size, Message press) {
    return menu_button({scaled_text("+", 12, size), scaled_text(word, 12, size)}, std::move(press));
}

// The value is copied into a string for the text, so the view passed in need not outlive this
// call.
E choice_button(const char* caption, std::string_view value, TextSize size, Message press) {
    return menu_button({scaled_text(caption, 12, size), scaled_text(std::string(value), 12, size),
                        scaled_text("▾", 10, size)},
                       std::move(press));
}

// The state shows twice, in the icon and in the button's fill; both read the same flag.
E split_toggle(const App& app) {
    const bool on = app.split_screen_enabled;
    return ui::button<Message>(
               ui::svg(icons::split()).width(16).height(16).style(ui::theme::header_icon_style(on)))
        .padding(ui::Padding(6, 10))
        .style(ui::theme::menu_row_style(on))
        .on_press(msg::ToggleSplitView{});
}

// Shows app.search_query, so typed text stays only if the app stores what SearchQueryChanged
// brings. On a line of its own the field fills the width; beside the other controls it is held to
// 300, which leaves the rest to the chips.
E search_field(const App& app, bool narrow) {
    return ui::text_input<Message>("Type to Search...", app.search_query)
        .on_input(
            [](std::string text) { return Message{msg::SearchQueryChanged{std::move(text)}}; })
        .padding(ui::Padding(8, 12))
        .style(ui::theme::form_input_style)
        .width(narrow ? ui::Fill : ui::Fixed(300));
}

E divider() {
    return ui::container<Message>(ui::horizontal_space())
        .width(ui::Fixed(1))
        .height(ui::Fixed(24))
        .style(ui::theme::divider_style);
}

std::vector<E> filter_and_sort_controls(const App& app, TextSize size) {
    // Built in the order of app.sort_criteria, so the chips read in the same order as the
    // criteria.
    std::vector<E> sort_chips;
    for (const SortCriterion& criterion : app.sort_criteria)
        sort_chips.push_back(sort_chip(criterion));
    std::vector<E> controls;
    controls.push_back(add_button("Filter", size, msg::ToggleFilterMenu{}));
    // Filters and sorting have separate rows and separate clear messages, so clearing one leaves
    // the other alone. A row without chips is still added as an empty space, so there are five
    // controls in any case.
    controls.push_back(chip_row(filter_chips(app), size, msg::ClearAllFilters{}));
    controls.push_back(divider());
    controls.push_back(add_button("Sort", size, msg::ToggleSortMenu{}));
    controls.push_back(chip_row(std::move(sort_chips), size, msg::ClearSort{}));
    return controls;
}

// The split toggle (when shown), "Status:" and "Group:" (on the List view).
std::vector<E> view_controls(const App& app, TextSize size) {
    std::vector<E> controls;
    // The second test keeps the toggle on show in other views while split screen is on, so it can
    // be switched off from there too.
    if (app.active_view == ActiveView::Terminals || app.split_screen_enabled)
        controls.push_back(split_toggle(app));
    controls.push_back(choice_button("Status:", fmt_completion_filter(app.completion_filter), size,
                                     msg::ToggleCompletionMenu{}));
    // Asks current_view, as the header's tabs do, so "Group:" goes with the tab that is lit.
    if (current_view(app) == ActiveView::List)
        controls.push_back(
            choice_button("Group:", fmt_group_by(app.group_by), size, msg::ToggleGroupByMenu{}));
    return controls;
}

}  // namespace

ui::Element<Message> search_filter_bar(const App& app, TextSize text_size, bool narrow) {
    std::vector<E> controls = filter_and_sort_controls(app, text_size);
    std::vector<E> view = view_controls(app, text_size);
    E content;
    if (narrow) {
        // In the narrow form the view buttons join the same row as the filters, and the stretching
        // space pushes them to its right end.
        controls.push_back(ui::horizontal_space());
        // Moves the elements over one by one; `view` is not used again in this branch.
        for (E& e : view) controls.push_back(std::move(e));
        content =
            ui::column<Message>({search_field(app, true), centred_row(std::move(controls), 8)})
                .spacing(8)
                .padding(ui::Padding(8, 16));
    } else {
        // Too many chips for one line flow onto the next, so the menus at the right keep
        // their place inside the window.
        controls.insert(controls.begin(), search_field(app, false));
        // Only the inner left group wraps, and the search field belongs to it, so chips that do
        // not fit continue below the field. The view buttons are outside that group and stay on
        // one line. The outer spacing is 0 because the stretching space already makes the gap.
        content = centred_row({centred_row(std::move(controls), 8).wrap(), ui::horizontal_space(),
                               centred_row(std::move(view), 8)},
                              0)
                      .padding(ui::Padding(8, 16));
    }
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .style(ui::theme::outline_style);
}

}  // namespace varnolith
