/*
 * Lays out the workspace's top bar from the app state. header_view joins a left cluster, the view
 * tabs and the action buttons on one line or two, and the buttons send messages without changing
 * anything themselves; the menus they open are drawn separately by header_menus. The Board tab and
 * the "New" button can also pulse to lead a new user through the getting-started checklist. Their
 * style takes app.pulse_phase, so the bar has to be built again as the phase moves on.
 */
#include "views/header/header_view.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/message/channels.hpp"
#include "app/message/dashboard.hpp"
#include "app/message/invalid_files.hpp"
#include "app/message/palette.hpp"
#include "app/message/view_filters.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/theme.hpp"
#include "views/components/header_choices.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Pairs a caption with the view its press selects; the same view decides whether the tab is lit.
// The text points at a string literal, so tabs can be copied freely.
struct Tab {
    const char* text;
    ActiveView view;
};
// The size is part of the type, so a fourth tab needs the 3 raised as well.
constexpr std::array<Tab, 3> planning_tabs{{
    {"List", ActiveView::List},
    {"Board", ActiveView::Board},
    {"Flow", ActiveView::Flows},
}};
constexpr std::array<Tab, 3> content_tabs{{
    {"Knowledge", ActiveView::Knowledge},
    {"Notes", ActiveView::Notes},
    {"Files", ActiveView::Files},
}};
// The two agent tabs stand alone instead of in an array because tab_row leaves the second one out
// in split screen.
constexpr Tab agent_tasks_tab{"Agent Tasks", ActiveView::AgentTasks};
// The caption and the view differ in name: "Agents" selects Terminals.
constexpr Tab agents_tab{"Agents", ActiveView::Terminals};

// Returns the row itself rather than an Element, so a caller can still set its padding.
ui::Row<Message> centred_row(std::vector<E> children, float spacing) {
    return ui::row<Message>(std::move(children)).spacing(spacing).align_y(ui::Center);
}

// The checklist is live: it exists and was not dismissed.
const GettingStartedState* live_checklist(const App& app) {
    if (!app.getting_started || app.getting_started->dismissed) return nullptr;
    // Points into app, so it holds only until getting_started is reset or replaced.
    return &*app.getting_started;
}

// The second hint of the checklist: it starts once a project and a task exist and ends with the
// first visit to the board. It needs created_task set and new_button_pulses needs it unset, so the
// two never pulse together.
bool board_tab_pulses(const App& app) {
    const GettingStartedState* c = live_checklist(app);
    return c && c->created_project && c->created_task && !c->visited_board;
}

// The first hint: with a project but no task yet, "New" pulses. Before there is a project neither
// button does.
bool new_button_pulses(const App& app) {
    const GettingStartedState* c = live_checklist(app);
    return c && c->created_project && !c->created_task;
}

std::string channel_label(const App& app) {
    if (!app.selected_channel_id) return "All";
    for (const Channel& channel : app.channels)
        if (channel.id == *app.selected_channel_id) return channel.name;
    // Reached when the selected id matches no channel in the list, as opposed to "All", which
    // means that none is selected.
    return "Unknown";
}

E dashboard_button(const App& app) {
    const bool active = app.active_view == ActiveView::Dashboard;
    // The button is a toggle: on the dashboard it closes it, elsewhere it opens it. Both branches
    // are wrapped in Message because the conditional needs one common type.
    Message press = active ? Message{msg::CloseDashboard{}} : Message{msg::OpenDashboard{}};
    return ui::button<Message>(ui::svg(icons::dashboard())
                                   .width(16)
                                   .height(16)
                                   .style(ui::theme::header_icon_style(active)))
        .padding(ui::Padding(6, 8))
        .style(ui::theme::menu_row_style(active))
        .on_press(std::move(press));
}

// A button around a centred row of texts.
E text_row_button(std::vector<E> texts, float spacing, ui::Padding padding, ui::ButtonStyleFn style,
                  Message press) {
    return ui::button<Message>(centred_row(std::move(texts), spacing))
        .padding(padding)
        .style(std::move(style))
        .on_press(std::move(press));
}

E project_button(const App& app) {
    // Without an open project the name is empty, but the button stays, so the project menu can
    // still be reached.
    std::string name = app.project ? app.project->project.name : std::string();
    return text_row_button(
        {scaled_text(std::move(name), 14, app.text_size).wrapping(ui::Wrapping::Ellipsis),
         scaled_text("▾", 10, app.text_size)},
        8, ui::Padding(8, 12), ui::theme::menu_item_button_style, msg::ToggleProjectMenu{});
}

// Just the channel's name may be cut short; the caption and the arrow stay whole.
E channel_selector(const App& app) {
    return text_row_button(
        {scaled_text("Channel:", 12, app.text_size),
         scaled_text(channel_label(app), 12, app.text_size).wrapping(ui::Wrapping::Ellipsis),
         scaled_text("▾", 10, app.text_size)},
        4, ui::Padding(6, 10), ui::theme::menu_item_button_style, msg::OpenChannelMenu{});
}

// Without invalid files a space of width 0 keeps the badge's slot.
E invalid_files_badge(const App& app) {
    if (app.invalid_files.empty()) return ui::space(ui::Fixed(0), ui::Shrink);
    std::string count = std::to_string(app.invalid_files.size()) + " invalid";
    return text_row_button(
        {scaled_text("⚠", 12, app.text_size), scaled_text(std::move(count), 12, app.text_size)}, 4,
        ui::Padding(6, 10), invalid_badge_button_style, msg::ShowInvalidFiles{});
}

E tab_button(const App& app, const Tab& tab, ActiveView current) {
    // Compared with the view passed in, not with app.active_view, so the caller decides which tab
    // is lit.
    const bool selected = tab.view == current;
    // The Board tab uses the pulsing style even at rest, with the flag false; the other tabs have
    // no hint to show.
    ui::ButtonStyleFn style =
        tab.view == ActiveView::Board
            ? ui::theme::pulsing_view_tab_style(selected, board_tab_pulses(app), app.pulse_phase)
            : ui::theme::view_tab_style(selected);
    return ui::button<Message>(scaled_text(tab.text, 12, app.text_size))
        .padding(ui::Padding(6, 12))
        .style(std::move(style))
        .on_press(msg::SelectViewTab{tab.view});
}

// Takes the tabs by value because the groups differ in length and one is put together at run time.
// With no spacing and no padding the buttons touch and read as one control.
E tab_group(const App& app, std::vector<Tab> tabs, ActiveView current) {
    std::vector<E> buttons;
    for (const Tab& tab : tabs) buttons.push_back(tab_button(app, tab, current));
    return ui::container<Message>(ui::row<Message>(std::move(buttons)).spacing(0))
        .padding(0)
        .style(ui::theme::muted_field_style);
}

E tab_row(const App& app) {
    const bool split = app.split_screen_enabled;
    // Worked out once for the three groups, so they agree on which tab is lit.
    const ActiveView current = current_view(app);
    std::vector<Tab> agents{agent_tasks_tab};
    // The last group has two tabs on a whole window and only "Agent Tasks" in split screen.
    if (!split) agents.push_back(agents_tab);
    return centred_row({tab_group(app, {planning_tabs.begin(), planning_tabs.end()}, current),
                        tab_group(app, {content_tabs.begin(), content_tabs.end()}, current),
                        tab_group(app, std::move(agents), current)},
                       8);
}

// The caption names the shortcut; the key itself is not handled here.
E palette_button(const App& app) {
    return text_row_button({scaled_text("Ctrl+K", 12, app.text_size)}, 4, ui::Padding(6, 12),
                           ui::theme::menu_item_button_style, msg::OpenCommandPalette{});
}

// Takes the pulsing style at all times, and the flag from the checklist decides whether it moves.
E new_button(const App& app) {
    return text_row_button(
        {scaled_text("+", 14, app.text_size), scaled_text("New", 12, app.text_size)}, 4,
        ui::Padding(6, 12),
        ui::theme::new_item_button_style(new_button_pulses(app), app.pulse_phase),
        msg::ToggleNewMenu{});
}

E left_cluster(const App& app) {
    return centred_row({dashboard_button(app), project_button(app), channel_selector(app),
                        invalid_files_badge(app)},
                       8);
}

}  // namespace

// The status goes unused, but it has to stay in the signature for the function to be accepted as a
// button style.
ui::ButtonStyle invalid_badge_button_style(const ui::Theme& theme, ui::ButtonStatus) {
    return ui::ButtonStyle{.background = theme.toolkit.weak_danger,
                           .text_color = theme.toolkit.weak_background_text,
                           .border = {.radius = ui::Radius::all(4)}};
}

ui::Element<Message> header_view(const App& app, bool narrow) {
    // Both arms are wrapped in E because a column and a row are different types. The narrow form
    // moves the tabs to a second line and leaves the palette and "New" on the first. In the wide
    // form the outer spacing is 0, since the stretching space already parts the left cluster from
    // the rest.
    E content =
        narrow
            ? E(ui::column<Message>({centred_row({left_cluster(app), ui::horizontal_space(),
                                                  palette_button(app), new_button(app)},
                                                 8),
                                     tab_row(app)})
                    .spacing(8)
                    .padding(ui::Padding(12, 16)))
            : E(centred_row({left_cluster(app), ui::horizontal_space(),
                             centred_row({tab_row(app), palette_button(app), new_button(app)}, 8)},
                            0)
                    .padding(ui::Padding(12, 16)));
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .style(ui::theme::outline_style);
}

}  // namespace varnolith
