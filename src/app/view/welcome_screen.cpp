/*
 * Builds the page shown while no project is open: a title and tagline above either a short hint or
 * the recent projects, with the buttons for creating and opening a project below. The page changes
 * nothing itself; each button carries a message, and a recent project is named in it by its index
 * in the list passed in.
 */
#include "app/view/welcome_screen.hpp"

#include <algorithm>
#include <cstddef>

#include "app/message/project_opening.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/app_icons.hpp"

namespace varnolith {
namespace {

// Shared by all three kinds of button, so they line up in one column whatever their labels.
constexpr float button_width = 280;
// An upper limit on the rows drawn; the list itself may be longer.
constexpr std::size_t max_recent = 5;

ui::Element<Message> new_project_button() {
    auto label =
        ui::row<Message>({ui::text("+").size(16), ui::text(" Create New Project").size(14)})
            .align_y(ui::Center);
    return ui::button<Message>(std::move(label))
        .width(button_width)
        .padding(ui::Padding(12, 24))
        .style(ui::theme::primary_button_style)
        .on_press(msg::ShowNewProjectDialog{});
}

ui::Element<Message> open_project_button() {
    auto label =
        ui::row<Message>(
            {ui::svg(icons::folder_open()).width(14).height(14).style(ui::theme::text_icon_style),
             ui::text("Open Existing Project").size(14)})
            .spacing(8)
            .align_y(ui::Center);
    return ui::button<Message>(std::move(label))
        .width(button_width)
        .padding(ui::Padding(12, 24))
        .style(ui::theme::strong_secondary_button_style)
        .on_press(msg::OpenExistingProject{});
}

// The index must be the entry's position in the full project list, since the message carries
// nothing else to tell which project was pressed.
ui::Element<Message> recent_project_button(const ProjectEntry& entry, std::size_t index) {
    auto label = ui::row<Message>({ui::text("📁").size(14),
                                   ui::text(entry.name).size(14).style(ui::theme::body_text_style)})
                     .spacing(12)
                     .align_y(ui::Center);
    return ui::button<Message>(std::move(label))
        .width(button_width)
        .padding(ui::Padding(12, 16))
        .style(ui::theme::secondary_button_style)
        .on_press(msg::OpenRecentProject{index});
}

// Both branches end with the same two buttons; they differ in what stands above them.
ui::Element<Message> content(const std::vector<ProjectEntry>& projects) {
    // Without this branch an empty list would show the heading for recent projects with no rows
    // beneath it.
    if (projects.empty())
        return ui::column<Message>({ui::text("Get started by creating or opening a project")
                                        .size(14)
                                        .style(ui::theme::muted_text_style),
                                    ui::space(ui::Shrink, 24), new_project_button(),
                                    ui::space(ui::Shrink, 12), open_project_button()})
            .align_x(ui::Center);

    std::vector<ui::Element<Message>> rows;
    // Takes entries from the front in the order given, without sorting. Three projects give rows 0
    // to 2, and eight give rows 0 to 4. If entries are ever filtered or reordered here, each
    // button must still get its original index.
    for (std::size_t i = 0; i < std::min(max_recent, projects.size()); ++i)
        rows.push_back(recent_project_button(projects[i], i));
    // The rows sit in a column of their own so that their spacing of 8 applies between them alone;
    // the other gaps are explicit spaces.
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
    // Filling the window in both directions gives the centring room to work and lets the page
    // background cover everything.
    return ui::container<Message>(std::move(column))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y()
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
