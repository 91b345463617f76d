/*
 * Draws the dashboard as one scrolling column of header, totals and project lines. App's project
 * list decides which lines there are and their order; summaries, errors and the expanded state are
 * looked up beside it by project path, so a project has its line before its summary has arrived.
 * Presses leave as messages, and their effect shows when the view is built again from the changed
 * App. The current time is passed down only for the refresh text.
 */
#include "views/dashboard/dashboard_view.hpp"

#include <utility>

#include "app/message/dashboard.hpp"
#include "app/state/app.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"
#include "views/dashboard/dashboard_texts.hpp"

namespace varnolith {
namespace {

using El = ui::Element<Message>;

constexpr ui::Color outstanding_colour = ui::Color::from_hex(0xF59E0B);
constexpr ui::Color completed_colour = ui::Color::from_hex(0x22C55E);

El icon(const ui::SvgHandle& handle, float size) {
    return ui::svg(handle).width(size).height(size).style(ui::theme::muted_icon_style);
}

// The caller puts the spacing into `what`: 3 with " pending" gives "3 pending". The wording does
// not depend on the number.
std::string count_text(std::size_t n, const char* what) { return std::to_string(n) + what; }

// A running load hides the time of the last refresh. Before the first refresh there is neither,
// and an empty space keeps the header's row at the same number of children.
El load_state(const App& app, Timestamp now) {
    const TextSize size = app.text_size;
    if (app.dashboard_loading)
        return scaled_text("Loading...", 12, size).style(ui::theme::muted_text_style);
    if (app.dashboard_refreshed_at)
        return scaled_text(refresh_time_text(*app.dashboard_refreshed_at, now), 12, size)
            .style(ui::theme::muted_text_style);
    return ui::space(0, 0);
}

El header(const App& app, Timestamp now) {
    const TextSize size = app.text_size;
    // Pressable during a load too, as dashboard_loading is not asked here, so RefreshDashboard can
    // arrive while an earlier refresh is still running.
    auto refresh = ui::button<Message>(ui::row<Message>({icon(icons::refresh(), 14),
                                                         scaled_text("Refresh", 12, size)})
                                           .spacing(6))
                       .padding(ui::Padding(6, 12))
                       .style(ui::theme::refresh_button_style)
                       .on_press(msg::RefreshDashboard{});
    auto close = ui::button<Message>(icon(icons::close(), 16))
                     .padding(ui::Padding(6, 8))
                     .style(ui::theme::refresh_button_style)
                     .on_press(msg::CloseDashboard{});
    return ui::container<Message>(
               ui::row<Message>({scaled_text("All Projects", 20, size), ui::horizontal_space(),
                                 load_state(app, now), std::move(refresh), std::move(close)})
                   .spacing(12))
        .width(ui::Fill);
}

// The sums run over the summaries that have arrived, while "Projects" counts the known projects.
// With three projects, two of them summarised with 4 and 1 pending, the row shows 3 projects and 5
// outstanding; the figure can grow when the third summary comes in.
El totals(const App& app) {
    std::size_t channels = 0, pending = 0, completed = 0;
    for (const auto& [path, summary] : app.dashboard_stats) {
        channels += summary.channel_count;
        pending += summary.pending;
        completed += summary.completed;
    }
    const TextSize size = app.text_size;
    return ui::row<Message>({dashboard_tab("Projects", app.projects.size(), std::nullopt, size),
                             dashboard_tab("Channels", channels, std::nullopt, size),
                             dashboard_tab("Outstanding", pending, outstanding_colour, size),
                             dashboard_tab("Completed", completed, completed_colour, size)})
        .spacing(16);
}

// Text and box styles come separately so that the caller can pair a text colour with its tint;
// both are passed through unchanged.
El badge(std::string text, TextSize size, ui::TextStyleFn text_style,
         ui::ContainerStyleFn box_style) {
    return ui::container<Message>(scaled_text(std::move(text), 12, size).style(text_style))
        .padding(ui::Padding(2, 8))
        .style(box_style);
}

// The whole line is a button that folds or unfolds the project. The row inside brings its own
// padding, so the button's is set to 0 to keep the two from adding up.
El project_line(const ProjectEntry& project, const ProjectSummary& summary, bool expanded,
                TextSize size) {
    auto line =
        ui::row<Message>({icon(expanded ? icons::chevron_down() : icons::chevron_right(), 16),
                          scaled_text(summary.name, 14, size), ui::horizontal_space(),
                          scaled_text(count_text(summary.total_items, " items | ") +
                                          count_text(summary.channel_count, " channels"),
                                      12, size)
                              .style(ui::theme::muted_text_style)})
            .padding(ui::Padding(12, 16))
            .spacing(12)
            .align_y(ui::Center);
    // Review items count as pending too; the review badge comes first.
    line.push(summary.review ? badge(count_text(summary.review, " review"), size,
                                     ui::theme::accent_text_style, ui::theme::info_tint_style)
                             : El(ui::space(0, 0)));
    // Pending is shown in full, not less the review items: 5 pending of which 2 are in review
    // gives "2 review" and "5 pending". A count of zero gives an empty space in place of the
    // badge.
    line.push(summary.pending ? badge(count_text(summary.pending, " pending"), size,
                                      ui::theme::pending_text_style, ui::theme::warning_tint_style)
                              : El(ui::space(0, 0)));
    // Carries the path because dashboard_expanded is searched by path in dashboard_cards.
    return ui::button<Message>(std::move(line))
        .width(ui::Fill)
        .padding(0)
        .style(ui::theme::project_card_button_style)
        .on_press(msg::ToggleDashboardProject{project.path});
}

El channel_line(const ProjectEntry& project, const ChannelSummary& channel, TextSize size) {
    // Builds the bracket piece by piece: 7 items with 3 pending and 1 in review read "7 items (3
    // pending, 1 review)", and without review items "7 items (3 pending)". The closing bracket
    // must come after the optional part.
    std::string counts =
        count_text(channel.total_items, " items (") + count_text(channel.pending, " pending");
    if (channel.review) counts += ", " + count_text(channel.review, " review");
    counts += ")";
    const std::string kinds = count_text(channel.epics, " epics, ") +
                              count_text(channel.issues, " issues, ") +
                              count_text(channel.bugs, " bugs");
    // An empty container of 8 by 8 whose fill is the channel's colour; a colour text that cannot
    // be read still gives a dot, in the fallback colour.
    auto dot = ui::container<Message>(ui::space(0, 0))
                   .width(8)
                   .height(8)
                   .style(ui::theme::rounded_fill_style(dashboard_channel_colour(channel.colour)));
    // The empty 28 at the start of the row indents the channel under its project. The message
    // names the project as well as the channel, since the line may belong to a project other than
    // the open one.
    return ui::button<Message>(
               ui::row<Message>(
                   {ui::space(28, 0), std::move(dot), scaled_text(channel.name, 14, size),
                    ui::horizontal_space(),
                    scaled_text(std::move(counts), 12, size).style(ui::theme::muted_text_style),
                    scaled_text(kinds, 12, size).style(ui::theme::muted_text_style)})
                   .padding(ui::Padding(10, 16))
                   .spacing(12)
                   .align_y(ui::Center))
        .width(ui::Fill)
        .padding(0)
        .style(ui::theme::dashboard_row_button_style)
        .on_press(msg::OpenChannelFromDashboard{project.path, channel.id});
}

// The line of a project without a summary: its error, or that it is still loading.
El note_line(const ProjectEntry& project, El note, TextSize size) {
    // The name comes from the folder, as the project's own name is part of the summary that this
    // line does without. `note` arrives already styled, so errors and loading share the layout.
    return ui::container<Message>(
               ui::row<Message>({scaled_text(project_folder_name(project.path), 14, size),
                                 ui::horizontal_space(), std::move(note)})
                   .spacing(12)
                   .align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(12, 16))
        .style(ui::theme::muted_panel_style);
}

El no_projects(TextSize size) {
    return ui::container<Message>(
               ui::column<Message>({icon(icons::folder(), 48), scaled_text("No Projects", 16, size),
                                    scaled_text("Add a project to get started", 14, size)
                                        .style(ui::theme::muted_text_style)})
                   .spacing(12)
                   .align_x(ui::Center))
        .width(ui::Fill)
        .padding(48)
        .center_x();
}

}  // namespace

El dashboard_tab(std::string label, std::size_t count, std::optional<ui::Color> colour,
                 TextSize size) {
    auto number = scaled_text(std::to_string(count), 16, size);
    // Without a colour the number keeps the text's default look, as for Projects and Channels.
    if (colour) number.color(*colour);
    // Each tab asks for one equal portion, so the tabs in a row share its width evenly however
    // many digits they hold.
    return ui::container<Message>(
               ui::column<Message>(
                   {std::move(number),
                    scaled_text(std::move(label), 12, size).style(ui::theme::muted_text_style)})
                   .spacing(4)
                   .width(ui::Fill)
                   .align_x(ui::Center))
        .width(ui::FillPortion(1))
        .padding(16)
        .style(ui::theme::card_style);
}

El dashboard_cards(const App& app) {
    const TextSize size = app.text_size;
    // Replaces only the list; the header and the totals are still drawn above it by
    // dashboard_view.
    if (app.projects.empty()) return no_projects(size);
    auto lines = ui::column<Message>({}).spacing(4);
    for (const ProjectEntry& project : app.projects) {
        // The order of the lookups sets the precedence: a project with both a summary and an error
        // shows the summary, and the error text appears only when there are no counts to show.
        if (const auto found = app.dashboard_stats.find(project.path);
            found != app.dashboard_stats.end()) {
            const ProjectSummary& summary = found->second;
            // Asked only for a project with a summary. One that is marked expanded but has none
            // yet keeps its single note line, and its channels appear once the summary is there.
            const bool expanded = app.dashboard_expanded.count(project.path) > 0;
            lines.push(project_line(project, summary, expanded, size));
            if (expanded)
                for (const ChannelSummary& channel : summary.channels)
                    lines.push(channel_line(project, channel, size));
        } else if (const auto error = app.dashboard_errors.find(project.path);
                   error != app.dashboard_errors.end()) {
            lines.push(note_line(project,
                                 scaled_text("Error: " + error->second, 12, size)
                                     .style(ui::theme::danger_text_style),
                                 size));
        } else {
            // Neither a summary nor an error is taken as still loading, without a look at
            // dashboard_loading.
            lines.push(note_line(
                project, scaled_text("Loading...", 12, size).style(ui::theme::muted_text_style),
                size));
        }
    }
    return lines;
}

El dashboard_view(const App& app, Timestamp now) {
    return ui::scrollable<Message>(
               ui::column<Message>({header(app, now), totals(app), dashboard_cards(app)})
                   .spacing(16)
                   .padding(24))
        .width(ui::Fill)
        .height(ui::Fill);
}

}  // namespace varnolith
