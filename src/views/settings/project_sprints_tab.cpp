/*
 * Builds the project's Sprints tab and the date text shown on its cards. The page is a header with
 * an add button, a line of help, and then either one card per entry of app.sprints or a hint when
 * there are none. Adding and editing both go through msg::OpenSprintModal, and a card's button
 * puts its sprint's id in it.
 */
#include <utility>
#include <vector>

#include "app/message/project_lists.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/settings/project_settings_view.hpp"
#include "views/settings/settings_rows.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// One flag drives the badge's word, text colour and tint, so the three cannot disagree. The card
// itself offers only Edit.
E sprint_card(const Sprint& sprint, TextSize size) {
    const bool active = sprint.active;
    auto status = ui::container<Message>(scaled_text(active ? "Active" : "Inactive", 11, size)
                                             .style(active ? ui::theme::success_text_style
                                                           : ui::theme::faint_text_style))
                      .padding(ui::Padding(4, 8))
                      .style(ui::theme::completion_tint_style(active));
    auto edit =
        ui::button<Message>(scaled_text("Edit", 12, size).style(ui::theme::muted_text_style))
            .padding(ui::Padding(6, 12))
            .style(ui::theme::muted_outline_button_style)
            .on_press(msg::OpenSprintModal{sprint.id});
    return ui::container<Message>(
               ui::row<Message>(
                   {ui::column<Message>(
                        {scaled_text(sprint.name, 14, size).style(ui::theme::body_text_style),
                         scaled_text(sprint_date_text(sprint), 11, size)
                             .style(ui::theme::muted_text_style)})
                        .spacing(2),
                    ui::horizontal_space(), std::move(status), std::move(edit)})
                   .spacing(12)
                   .align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(12, 16))
        .style(ui::theme::card_style);
}

}  // namespace

// With only a start date the result is that date followed by " - " and nothing more; with only an
// end date it begins with " - ".
std::string sprint_date_text(const Sprint& sprint) {
    if (!sprint.start_date && !sprint.end_date) return "No dates set";
    // The date's std::string makes the empty literal a std::string as well, which the joining with
    // + below relies on.
    const auto side = [](const std::optional<Date>& d) { return d ? d->to_string() : ""; };
    return side(sprint.start_date) + " - " + side(sprint.end_date);
}

ui::Element<Message> project_sprints_tab(const App& app) {
    const TextSize size = app.text_size;
    std::vector<E> column;
    // Sent without an id, unlike the message of a card's Edit button.
    column.push_back(
        settings_list_header(scaled_text("Sprints", 16, size).style(ui::theme::body_text_style),
                             "Add Sprint", msg::OpenSprintModal{}, size));
    column.push_back(scaled_text("Manage time-boxed iterations for this project.", 12, size)
                         .style(ui::theme::muted_text_style));
    column.push_back(settings_gap(8));
    // The hint quotes the label of the button above, so change the two together.
    if (app.sprints.empty()) {
        column.push_back(
            scaled_text("No sprints configured. Click \"Add Sprint\" to create one.", 14, size)
                .style(ui::theme::muted_text_style));
    } else {
        std::vector<E> cards;
        // Cards keep the order of app.sprints; they are not sorted by date or by the active flag.
        for (const Sprint& sprint : app.sprints) cards.push_back(sprint_card(sprint, size));
        column.push_back(ui::column<Message>(std::move(cards)).spacing(8).width(ui::Fill));
    }
    // Header, help line and cards share one scroll area and move together.
    return settings_scroll_area(ui::column<Message>(std::move(column)).spacing(8).width(ui::Fill));
}

}  // namespace varnolith
