/*
 * Stacks the settings page: a title bar with the close button, the two scope tabs, and the body
 * for the scope held in app.settings_scope. The controls only send messages, and the chosen scope
 * is read from App each time the page is built.
 */
#include "views/settings/settings_page.hpp"

#include <utility>

#include "app/message/global_settings.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/settings/global_settings_view.hpp"
#include "views/settings/project_settings_view.hpp"

namespace varnolith {
namespace {

// The horizontal space takes the width left over and so pushes the close button to the right edge.
ui::Element<Message> title_bar(TextSize size) {
    auto close = ui::button<Message>(scaled_text("×", 20, size).style(ui::theme::muted_text_style))
                     .padding(ui::Padding(4, 10))
                     .style(ui::theme::ghost_button_style)
                     .on_press(msg::CloseSettings{});
    auto bar =
        ui::row<Message>({scaled_text("Settings", 20, size).style(ui::theme::body_text_style),
                          ui::horizontal_space(), std::move(close)})
            .align_y(ui::Center);
    return ui::container<Message>(std::move(bar))
        .width(ui::Fill)
        .padding(ui::Padding(16, 20))
        .style(ui::theme::outline_style);
}

// Being selected changes only the looks of the tab; the button stays active, and pressing the
// current scope sends its message again.
ui::Element<Message> scope_tab(const char* label, SettingsScope scope, const App& app) {
    const bool selected = scope == app.settings_scope;
    return ui::button<Message>(scaled_text(label, 13, app.text_size)
                                   .style(ui::theme::tab_label_text_style(selected)))
        .padding(ui::Padding(10, 16))
        .style(ui::theme::sidebar_choice_style(selected))
        .on_press(msg::SelectSettingsScope{scope});
}

ui::Element<Message> scope_tabs(const App& app) {
    return ui::container<Message>(
               ui::row<Message>({scope_tab("Global", SettingsScope::Global, app),
                                 scope_tab("Project", SettingsScope::Project, app)}))
        .width(ui::Fill)
        .padding(ui::Padding(0, 16))
        .style(ui::theme::sidebar_style);
}

}  // namespace

ui::Element<Message> settings_page(const App& app) {
    // Only the body of the current scope is built. Any scope other than Project gets the global
    // view, so a new scope would need its own case here as well as a tab above.
    auto body = app.settings_scope == SettingsScope::Project ? project_settings_view(app)
                                                             : global_settings_view(app);
    return ui::container<Message>(
               ui::column<Message>({title_bar(app.text_size), scope_tabs(app), std::move(body)}))
        .width(ui::Fill)
        .height(ui::Fill)
        .style(ui::theme::page_background_style);
}

}  // namespace varnolith
