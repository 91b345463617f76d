/*
 * Shows the open project's terminals in a sidebar beside the screen of the active one.
 * terminals_panel gets the list from current_project_terminals and the active id from active_id,
 * and it shows a live screen only if find_terminal_session also has a session for that id;
 * otherwise a placeholder stands there. The sidebar and the screen are built separately, so
 * collapsing one does not affect the other. Presses and terminal input leave as messages, and App
 * is only read.
 */
#include "views/terminals/terminals_panel.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/message/terminals.hpp"
#include "app/message/view_filters.hpp"
#include "app/state/app.hpp"
#include "app/state/terminal_queries.hpp"
#include "platform/terminal/terminal_session.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/terminal_looks.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Empty in three cases: no project is open, the project has no entry, or its entry has no active
// terminal. A value therefore implies that app.project_path is set, and terminals_panel relies on
// this when it dereferences the path.
std::optional<std::uint64_t> active_id(const App& app) {
    if (!app.project_path) return std::nullopt;
    const ProjectTerminals* entry =
        find_project_terminals(app.project_terminals, *app.project_path);
    return entry ? entry->active_id : std::nullopt;
}

// Sends the same toggle as the button in the full sidebar, so one flag drives both directions. At
// 32 wide instead of 200, the strip gives 168 more to the screen.
E collapsed_strip(TextSize size) {
    return ui::container<Message>(
               ui::button<Message>(ui::text("\xC2\xBB").size(text_size_scale(14, size)))
                   .padding(8)
                   .style(ui::theme::ghost_button_style)
                   .on_press(msg::ToggleTerminalsSidebar{}))
        .width(ui::Fixed(32))
        .height(ui::Fill)
        .padding(ui::Padding(12, 0, 12, 0))
        .center_x()
        .style(ui::theme::sidebar_style);
}

// The row is a button with a second button inside it: the cross sends CloseTerminal, the rest of
// the row sends SelectTerminal, and both carry this terminal's id. The horizontal space pushes the
// cross to the right edge whatever the length of the name.
E terminal_row(const TerminalMeta& t, bool active, TextSize size) {
    auto content = ui::row<Message>(
                       {ui::container<Message>(ui::space(ui::Fixed(8), ui::Fixed(8)))
                            .style(ui::theme::rounded_fill_style(terminal_colour_value(t.colour))),
                        ui::svg(terminal_icon_glyph(t.icon))
                            .width(16)
                            .height(16)
                            .style(ui::theme::muted_icon_style),
                        ui::text(t.name).size(text_size_step(10, 2, size)), ui::horizontal_space(),
                        ui::button<Message>(ui::text("\xC3\x97").size(text_size_scale(11, size)))
                            .padding(ui::Padding(2, 6))
                            .style(ui::theme::close_icon_button_style)
                            .on_press(msg::CloseTerminal{t.id})})
                       .spacing(8)
                       .align_y(ui::Center);
    return ui::button<Message>(std::move(content))
        .width(ui::Fill)
        .padding(ui::Padding(8, 12))
        .style(ui::theme::terminal_tab_style(active))
        .on_press(msg::SelectTerminal{t.id});
}

E sidebar(const App& app, std::span<const TerminalMeta> terminals, TextSize size) {
    auto header =
        ui::row<Message>(
            {ui::button<Message>(ui::text("\xC2\xAB").size(text_size_step(10, 2, size)))
                 .padding(ui::Padding(4, 6))
                 .style(ui::theme::ghost_button_style)
                 .on_press(msg::ToggleTerminalsSidebar{}),
             ui::text("Terminals").size(text_size_scale(16, size)), ui::horizontal_space(),
             ui::button<Message>(ui::text("+").size(text_size_step(12, 2, size)))
                 .padding(ui::Padding(4, 8))
                 .style(ui::theme::tree_row_style(false))
                 .on_press(msg::ShowNewTerminalForm{})})
            .padding(12)
            .spacing(8)
            .align_y(ui::Center);
    // Holds header, body and footer in that order; both branches below add exactly two parts.
    std::vector<E> parts;
    parts.push_back(std::move(header));
    if (terminals.empty()) {
        parts.push_back(ui::container<Message>(ui::text("No terminals.\nClick + to add one.")
                                                   .size(text_size_step(10, 2, size))
                                                   .style(ui::theme::faint_text_style))
                            .width(ui::Fill)
                            .padding(16)
                            .center_x());
        // An empty box in the place of Close All, so the column has three children whether or not
        // there are terminals.
        parts.push_back(ui::container<Message>(ui::space(ui::Fixed(0), ui::Fixed(0))));
    } else {
        // Looked up once before the loop, since active_id searches the projects on each call. If
        // it is empty it equals no id, and no row is marked.
        const auto active = active_id(app);
        std::vector<E> rows;
        for (const TerminalMeta& t : terminals)
            rows.push_back(terminal_row(t, active == t.id, size));
        // The list takes all the height between header and footer and scrolls within it, so Close
        // All stays in view however many terminals there are.
        parts.push_back(
            ui::scrollable<Message>(
                ui::column<Message>(std::move(rows)).spacing(2).padding(ui::Padding(0, 8, 0, 8)))
                .height(ui::Fill)
                .vertical_scrollbar({.width = 10, .margin = 0, .scroller_width = 10}));
        // Added only when there is at least one terminal to close. The message carries no ids, so
        // its handler has to find the terminals itself.
        parts.push_back(
            ui::container<Message>(
                ui::button<Message>(ui::text("Close All").size(text_size_step(10, 2, size)))
                    .width(ui::Fill)
                    .padding(ui::Padding(8, 12))
                    .style(ui::theme::red_button_style)
                    .on_press(msg::CloseAllTerminalsRequested{}))
                .padding(8));
    }
    return ui::container<Message>(ui::column<Message>(std::move(parts)))
        .width(ui::Fixed(200))
        .height(ui::Fill)
        .style(ui::theme::sidebar_style);
}

// Also shown when a terminal is listed and active but has no session, not just when the list is
// empty. The button sends the same message as the "+" in the sidebar, so a terminal can be created
// while the sidebar is collapsed.
E placeholder(TextSize size) {
    return ui::container<Message>(
               ui::column<Message>(
                   {ui::text("No Terminal Selected").size(text_size_scale(20, size)),
                    ui::text("Create a new terminal or select one from the sidebar.")
                        .size(text_size_step(12, 2, size))
                        .style(ui::theme::muted_text_style),
                    ui::button<Message>(
                        ui::text("+ New Terminal").size(text_size_step(12, 2, size)))
                        .padding(ui::Padding(8, 16))
                        .style(ui::theme::static_primary_button_style)
                        .on_press(msg::ShowNewTerminalForm{})})
                   .spacing(16)
                   .align_x(ui::Center))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y();
}

// `session` must not be null, which terminals_panel checks before the call. `meta` may be null and
// then costs only the title. The session is shared, so the widget holds its own reference to it.
E live_terminal(const TerminalKey& key, std::shared_ptr<TerminalSession> session,
                const TerminalMeta* meta, TextSize size) {
    // Read before the session is moved into the widget on the next line; after the move the
    // pointer is empty. The widget is named after the session's number, not the terminal's id.
    const std::string id = std::to_string(session->widget_number());
    // The key is captured by value because the function is called long after this one returns, and
    // the caller passes a temporary. Each input thus goes out with the project path and terminal
    // id it belongs to.
    auto screen = ui::terminal<Message>(std::move(session))
                      .on_input([key](ui::TerminalInput input) {
                          return Message{msg::TerminalEvent{key, std::move(input)}};
                      })
                      .id(id);
    // The title bar is drawn even without a title, with an empty text, so the screen below does
    // not jump when a title arrives or goes.
    return ui::column<Message>(
               {ui::container<Message>(ui::text(meta && meta->title ? *meta->title : std::string())
                                           .size(text_size_scale(11, size))
                                           .style(ui::theme::muted_text_style))
                    .width(ui::Fill)
                    .padding(ui::Padding(4, 12))
                    .style(ui::theme::sidebar_style),
                ui::container<Message>(std::move(screen))
                    .width(ui::Fill)
                    .height(ui::Fill)
                    .padding(ui::Padding(8, 12))
                    .style(ui::theme::terminal_background_style)})
        .width(ui::Fill)
        .height(ui::Fill);
}

}  // namespace

ui::Element<Message> terminals_panel(const App& app) {
    const TextSize size = app.text_size;
    const std::span<const TerminalMeta> terminals = current_project_terminals(app);
    // Only the sidebar needs the list of rows, so the collapsed strip is built from the text size
    // alone.
    E side =
        app.terminals_sidebar_collapsed ? collapsed_strip(size) : sidebar(app, terminals, size);
    // Starts as the placeholder and is replaced only if there is both an active id and a session
    // for it.
    E main = placeholder(size);
    if (const auto active = active_id(app))
        if (auto session = find_terminal_session(app, *active)) {
            // Points into the span from current_project_terminals, so it is good for this call
            // only and must not be stored. It stays null if the list has no entry with the active
            // id; the screen is still shown then.
            const TerminalMeta* meta = nullptr;
            for (const TerminalMeta& t : terminals)
                if (t.id == *active) meta = &t;
            main = live_terminal(TerminalKey{*app.project_path, *active}, std::move(session), meta,
                                 size);
        }
    return ui::row<Message>({std::move(side), std::move(main)}).width(ui::Fill).height(ui::Fill);
}

}  // namespace varnolith
