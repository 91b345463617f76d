/*
 * Derives widget styles from application values: a status picks a dot's colour, and a typed name
 * decides whether a submit button looks live.
 */
#include "views/components/record_styles.hpp"

#include "models/text_helpers.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith {
namespace {

ui::Color task_status_colour(AgentTaskStatus status) {
    switch (status) {
        case AgentTaskStatus::Pending:
            return ui::Color::from_hex(0x8C8C8C);
        case AgentTaskStatus::InProgress:
            return ui::level_colors.info;
        case AgentTaskStatus::Done:
            return ui::level_colors.success;
    }
    // Reached only by a value outside the enumerators, which then looks pending.
    return ui::Color::from_hex(0x8C8C8C);
}

}  // namespace

ui::ContainerStyleFn task_status_dot_style(AgentTaskStatus status) {
    const ui::Color colour = task_status_colour(status);
    // The colour is captured by value because the function outlives this call.
    return [colour](const ui::Theme&) {
        return ui::ContainerStyle{.background = colour, .border = {.radius = ui::Radius::all(8)}};
    };
}

ui::ButtonStyleFn nonblank_submit_button_style(std::string_view name) {
    // The name is judged here and only the resulting bool is passed on.
    return ui::theme::toggle_primary_button_style(!trim_unicode(name).empty());
}

}  // namespace varnolith
