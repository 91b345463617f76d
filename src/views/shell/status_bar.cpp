/*
 * Builds the bottom bar as one row: the Settings button, the feature request button and the key
 * hints, with flexible space on both sides of the middle button. The bar keeps no state of its
 * own; text size, checklist and pulse phase are read from App on each call, and presses go out as
 * messages. settings_button asks settings_button_pulses once and gives the answer to both the icon
 * style and the button style, so the two pulse together.
 */
#include "views/shell/status_bar.hpp"

#include <utility>

#include "app/message/feature_request.hpp"
#include "app/message/global_settings.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"
#include "views/components/styled_text_block.hpp"

namespace varnolith {
namespace {

// The icon keeps its 14 by 14 size at every text size; only the label goes through scaled_text.
ui::Element<Message> icon_label(const ui::SvgHandle& icon, ui::SvgStyleFn icon_style,
                                const char* label, TextSize size) {
    return ui::row<Message>({ui::svg(icon).width(14).height(14).style(std::move(icon_style)),
                             scaled_text(label, 12, size)})
        .spacing(6)
        .align_y(ui::Center);
}

ui::Element<Message> settings_button(const App& app) {
    const bool pulsing = settings_button_pulses(app.getting_started);
    return ui::button<Message>(icon_label(icons::gear(),
                                          ui::theme::pulse_icon_style(pulsing, app.pulse_phase),
                                          "Settings", app.text_size))
        .padding(ui::Padding(8, 12))
        .style(ui::theme::pulsing_icon_button_style(pulsing, app.pulse_phase))
        .on_press(msg::OpenSettings{});
}

ui::Element<Message> feature_request_button(TextSize size) {
    return ui::button<Message>(icon_label(icons::light_bulb(), ui::theme::muted_icon_style,
                                          "Request a Feature", size))
        .padding(ui::Padding(8, 12))
        .style(ui::theme::column_add_button_style)
        .on_press(msg::OpenFeatureRequest{});
}

ui::Element<Message> shortcut_hints(TextSize size) {
    // Scaled once and shared, so the three hints stay the same size.
    const float at = text_size_scale(11, size);
    return ui::row<Message>({styled_text_block<Message>("Ctrl+K", "Command Palette", at),
                             styled_text_block<Message>("Ctrl+R", "Refresh", at),
                             styled_text_block<Message>("Ctrl+N", "New", at)})
        .spacing(16);
}

}  // namespace

bool settings_button_pulses(const std::optional<GettingStartedState>& getting_started) {
    // This test has to come first, because the next line dereferences the optional. Without
    // checklist state, or once it is dismissed, there is no pulse.
    if (!getting_started || getting_started->dismissed) return false;
    const GettingStartedState& s = *getting_started;
    // With the project and task created and the board visited, this is true until visited_settings
    // is set. If the board visit is still open, it is false even when the other steps are done.
    return s.created_project && s.created_task && s.visited_board && !s.visited_settings;
}

ui::Element<Message> status_bar(const App& app) {
    auto bar = ui::row<Message>({settings_button(app), ui::horizontal_space(),
                                 feature_request_button(app.text_size), ui::horizontal_space(),
                                 shortcut_hints(app.text_size)})
                   .align_y(ui::Center)
                   .padding(ui::Padding(8, 16));
    // The container fills the width so that the page style runs from edge to edge, behind the
    // row's own padding.
    return ui::container<Message>(std::move(bar))
        .width(ui::Fill)
        .style(ui::theme::bordered_page_style);
}

}  // namespace varnolith
