/*
 * Builds the page for a window without an open project from the list of known ones.
 * `welcome_screen` sets the title over `content`, which picks one of two layouts by whether the
 * list is empty; both end in the same two buttons for creating and opening a project. The buttons
 * go through `wide_button`, which demands a message, so none of them is left without an action. A
 * recent project is reported by its position in the list, not by the entry itself.
 */
#include "views/projects/welcome_screen.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/message/project_opening.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"

namespace varnolith {
namespace {

constexpr float button_width = 280;
// An upper limit only: of 7 projects the first 5 are listed, of 2 both.
constexpr std::size_t max_recent = 5;

// Every button of the screen is as wide as the others; `horizontal` is its side padding.
ui::Element<Message> wide_button(ui::Row<Message> label, float horizontal, ui::ButtonStyleFn style,
                                 Message message) {
    return ui::button<Message>(std::move(label).align_y(ui::Center))
        .width(button_width)
        .padding(ui::Padding(12, horizontal))
        .style(std::move(style))
        .on_press(std::move(message));
}

ui::Element<Message> new_project_button() {
    // This row sets no spacing; the blank at the start of the label is the gap after the "+".
    return wide_button(
        ui::row<Message>({ui::text("+").size(16), ui::text(" Create New Project").size(14)}), 24,
        ui::theme::primary_button_style, msg::ShowNewProjectDialog{});
}

ui::Element<Message> open_project_button() {
    auto icon =
        ui::svg(icons::folder_open()).width(14).height(14).style(ui::theme::text_icon_style);
    return wide_button(
        ui::row<Message>({std::move(icon), ui::text("Open Existing Project").size(14)}).spacing(8),
        24, ui::theme::strong_secondary_button_style, msg::OpenExistingProject{});
}

// `index` counts in the vector given to `welcome_screen`, and the handler has to look it up in a
// list of the same order. If rows are ever sorted or filtered here, the original index must be
// kept, or a press would open another project.
ui::Element<Message> recent_project_button(const ProjectEntry& entry, std::size_t index) {
    return wide_button(
        ui::row<Message>({ui::text("📁").size(14),
                          ui::text(entry.name).size(14).style(ui::theme::body_text_style)})
            .spacing(12),
        16, ui::theme::secondary_button_style, msg::OpenRecentProject{index});
}

ui::Element<Message> content(const std::vector<ProjectEntry>& projects) {
    // The gaps are separate `space` elements because they differ within one column, which a single
    // spacing value could not express.
    if (projects.empty())
        return ui::column<Message>({ui::text("Get started by creating or opening a project")
                                        .size(14)
                                        .style(ui::theme::muted_text_style),
                                    ui::space(ui::Shrink, 24), new_project_button(),
                                    ui::space(ui::Shrink, 12), open_project_button()})
            .align_x(ui::Center);

    std::vector<ui::Element<Message>> rows;
    // The order is taken as given, with nothing sorted here: the entries at the front count as the
    // recent ones. `std::min` keeps `projects[i]` in range when the list holds fewer than five.
    for (std::size_t i = 0; i < std::min(max_recent, projects.size()); ++i)
        rows.push_back(recent_project_button(projects[i], i));
    return ui::column<Message>(
               {ui::text("Recent Projects").size(14).style(ui::theme::muted_text_style),
                ui::space(ui::Shrink, 12), ui::column<Message>(std::move(rows)).spacing(8),
                ui::space(ui::Shrink, 24),
                ui::text("or").size(12).style(ui::theme::faint_text_style),
                ui::space(ui::Shrink, 24), new_project_button(), ui::space(ui::Shrink, 12),
                open_project_button()})
        .align_x(ui::Center);
}

}  // namespace

ui::Element<Message> welcome_screen(const std::vector<ProjectEntry>& projects) {
    auto column = ui::column<Message>(
                      {ui::text("Welcome to Varnolith").size(28).style(ui::theme::body_text_style),
                       ui::space(ui::Shrink, 8),
                       ui::text("A native desktop app for managing development tasks")
                           .size(14)
                           .style(ui::theme::muted_text_style),
                       ui::space(ui::Shrink, 32), content(projects)})
                      .align_x(ui::Center);
    // Filling both directions gives the centring the whole window to work in; a container as small
    // as its content would have no room to centre it.
    return ui::container<Message>(std::move(column))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y()
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
