/*
 * Turns the app's menu flags into one floating panel. header_menus takes the first flag that is
 * set, has the matching function build the rows, and gives the panel to place, which pushes it to
 * its spot with blank spacers. menu_backdrop then lays the result over a click area. A press
 * leaves as a message, either the row's own or CloseMenus from the backdrop, so the menu goes away
 * only once the app has changed its flags and the view is built again.
 */
#include "views/header/header_menus.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/message/channels.hpp"
#include "app/message/create_item.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/view_filters.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "views/components/channel_counts.hpp"
#include "views/components/header_choices.hpp"
#include "views/components/inline_icons.hpp"
#include "views/header/header_menu_parts.hpp"
#include "views/header/header_option_menus.hpp"

namespace varnolith {
namespace {

using menu::E;

// Where a panel stands: from the window's top, and from its left edge or its right.
struct Place {
    float top;
    bool from_left;
    // Counted from the left edge when from_left is set, else from the right: {52, false, 16} hangs
    // the panel 52 down and ends it 16 short of the right edge.
    float offset;
};

// Positions the panel with spacers instead of coordinates. For a right-hand place the stretching
// space takes up whatever the panel and the fixed space leave, so neither the window's width nor
// the panel's has to be known here.
E place(E panel, Place at) {
    E across =
        at.from_left
            ? E(ui::row<Message>({ui::space(ui::Fixed(at.offset), ui::Shrink), std::move(panel)}))
            : E(ui::row<Message>({ui::horizontal_space(), std::move(panel),
                                  ui::space(ui::Fixed(at.offset), ui::Shrink)}));
    // The column fills the window, so that the offsets count from the window's edges and not from
    // the panel's own size.
    return ui::column<Message>({ui::space(ui::Shrink, ui::Fixed(at.top)), std::move(across)})
        .width(ui::Fill)
        .height(ui::Fill);
}

// Shared by the project, channel and new item rows, so their contents line up.
const ui::Padding wide_row{8, 12};

E plus_row(const char* label, TextSize size, Message press) {
    return menu::row_button(
        ui::row<Message>({scaled_text("+", 12, size), scaled_text(label, 12, size)})
            .spacing(4)
            .align_y(ui::Center),
        wide_row, ui::theme::menu_item_button_style, std::move(press));
}

E project_menu(const App& app) {
    std::vector<E> rows;
    // The position in app.projects goes into the message and also decides the highlight, so the
    // rows have to follow that list without sorting or skipping.
    for (std::size_t i = 0; i < app.projects.size(); ++i)
        rows.push_back(menu::row_button(
            scaled_text(app.projects[i].name, 13, app.text_size), wide_row,
            ui::theme::menu_row_style(app.current_project_index == i), msg::OpenRecentProject{i}));
    rows.push_back(plus_row("New Project", app.text_size, msg::ShowNewProjectDialog{}));
    rows.push_back(plus_row("Open Project", app.text_size, msg::OpenExistingProject{}));
    return menu::panel(std::move(rows), 200, 2, 4);
}

// The count is optional: with 3 the row ends in a faint "(3)", with none it ends after the name.
E channel_row(const Channel& channel, std::optional<std::size_t> count, const App& app) {
    std::vector<E> content{
        ui::container<Message>(ui::space(ui::Fixed(8), ui::Fixed(8)))
            .width(ui::Fixed(8))
            .height(ui::Fixed(8))
            .style(ui::theme::channel_dot_style(channel.colour)),
        scaled_text(channel.name, 13, app.text_size).wrapping(ui::Wrapping::Ellipsis)};
    if (count) {
        // The stretching space pushes the count to the row's right end, whatever the length of the
        // name.
        content.push_back(ui::horizontal_space());
        content.push_back(scaled_text("(" + std::to_string(*count) + ")", 10, app.text_size)
                              .style(ui::theme::faint_text_style));
    }
    return menu::row_button(ui::row<Message>(std::move(content)).spacing(8).align_y(ui::Center),
                            wide_row,
                            ui::theme::menu_row_style(app.selected_channel_id == channel.id),
                            msg::SelectChannel{channel.id});
}

E channel_menu(const App& app) {
    // Counted once for the whole menu, then looked up per channel.
    const OpenItemCounts counts = open_item_counts_by_channel(app.epics, app.issues, app.bugs);
    std::vector<E> rows;
    // "All Channels" is the choice of no channel, hence the empty id in its message.
    rows.push_back(menu::row_button(scaled_text("All Channels", 13, app.text_size), wide_row,
                                    ui::theme::all_channels_row_style(app.selected_channel_id),
                                    msg::SelectChannel{std::nullopt}));
    for (const Channel& channel : app.channels) {
        // A channel missing from the counts gets no number at all rather than "(0)".
        auto found = counts.find(channel.id);
        rows.push_back(channel_row(
            channel,
            found == counts.end() ? std::nullopt : std::optional<std::size_t>(found->second), app));
    }
    rows.push_back(menu::separator());
    rows.push_back(menu::row_button(
        ui::row<Message>(
            {ui::svg(icons::gear()).width(14).height(14).style(ui::theme::toolkit_text_icon_style),
             scaled_text("Manage Channels", 12, app.text_size)})
            .spacing(6)
            .align_y(ui::Center),
        wide_row, ui::theme::menu_item_button_style, msg::OpenManageChannels{}));
    return menu::panel(std::move(rows), 180, 2, 4);
}

E new_item_menu(const App& app) {
    std::vector<E> rows;
    // The wording follows the chosen terminology, while the message carries the type itself and is
    // not affected by it.
    for (ItemType type : {ItemType::Epic, ItemType::Issue, ItemType::Bug})
        rows.push_back(menu::row_button(
            ui::row<Message>(
                {ui::space(ui::Fixed(8), ui::Shrink),
                 scaled_text(item_type_label(type, app.item_terminology), 12, app.text_size)})
                .spacing(8)
                .align_y(ui::Center),
            wide_row, ui::theme::menu_item_button_style, msg::ShowCreateItemModal{type}));
    return menu::panel(std::move(rows), 140, 2, 4);
}

}  // namespace

ui::Element<Message> menu_backdrop(ui::Element<Message> positioned_menu) {
    E catcher = ui::button<Message>(ui::container<Message>(ui::space(ui::Fill, ui::Fill)))
                    .width(ui::Fill)
                    .height(ui::Fill)
                    .padding(0)
                    .style(ui::theme::invisible_button_style)
                    .on_press(msg::CloseMenus{});
    // The order matters: the catcher goes first and so lies underneath. The other way round it
    // would cover the menu and take the presses meant for the rows.
    return ui::stack<Message>({std::move(catcher), std::move(positioned_menu)})
        .width(ui::Fill)
        .height(ui::Fill);
}

std::optional<ui::Element<Message>> header_menus(const App& app) {
    // Menus opened from the header bar hang at 52, those opened from the search and filter bar at
    // 96. These tops and the offsets below are fixed numbers, not measured from the buttons, so
    // they have to be adjusted by hand when a bar's height or the order of its buttons changes.
    constexpr float header_top = 52;
    constexpr float bar_top = 96;
    std::optional<E> positioned;
    // The order of the tests is a priority: with both the project and the sort flag set, the
    // project menu is drawn and the other ignored. The completion panel ends 140 from the right
    // edge while active_view is List, and 16 from it otherwise.
    if (app.project_menu_open)
        positioned = place(project_menu(app), {header_top, true, 16});
    else if (app.channel_menu_open)
        positioned = place(channel_menu(app), {header_top, true, 180});
    else if (app.new_menu_open)
        positioned = place(new_item_menu(app), {header_top, false, 16});
    else if (app.filter_menu_open)
        positioned = place(filter_menu(app), {bar_top, true, 316});
    else if (app.sort_menu_open)
        positioned = place(sort_menu(app), {bar_top, true, 420});
    else if (app.completion_menu_open)
        positioned = place(completion_filter_menu(app.completion_filter, app.text_size),
                           {bar_top, false, app.active_view == ActiveView::List ? 140.0f : 16.0f});
    else if (app.group_by_menu_open)
        positioned = place(group_by_menu(app.group_by, app.text_size), {bar_top, false, 16});
    // Returning nothing, instead of an empty stack, keeps the click catcher off the page while no
    // menu is open.
    if (!positioned) return std::nullopt;
    return menu_backdrop(std::move(*positioned));
}

}  // namespace varnolith
