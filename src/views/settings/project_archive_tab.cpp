/*
 * Shows a project's archiving settings as cards: a switch, a day count, a manual check and, under
 * a heading of its own, the purge. The stored values are read first, then the four controls are
 * built and moved into the column. The controls only send messages; nothing is archived or deleted
 * here. With no project open the tab still draws, with the switch off and the day field empty.
 */
#include <string>
#include <utility>

#include "app/message/archiving.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/settings/project_settings_view.hpp"
#include "views/settings/settings_rows.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// A setting's title and description on the left, its control on the right.
E setting_card(const char* title, const char* description, E control, ui::ContainerStyleFn style,
               TextSize size) {
    // Control and style are moved in, so each card needs a control of its own. The style parameter
    // is what sets the purge card apart from the other three.
    return ui::container<Message>(settings_action_row(stepped_text(title, 12, size),
                                                      stepped_text(description, 10, size),
                                                      std::move(control)))
        .width(ui::Fill)
        .padding(16)
        .style(std::move(style));
}

}  // namespace

ui::Element<Message> project_archive_tab(const App& app) {
    const TextSize size = app.text_size;
    // Null when no project is open, which is why both reads below test it first. It points into
    // app and is used only during this call.
    const ProjectSettings* settings = app.project ? &app.project->settings : nullptr;
    const bool on_complete = settings && settings->auto_archive_on_complete;
    // Stays empty when no day count is stored, which leaves the input to its placeholder; a stored
    // 30 becomes the text "30".
    std::string days;
    if (settings && settings->auto_archive_after_days)
        days = std::to_string(*settings->auto_archive_after_days);

    auto toggle = ui::toggler<Message>("", on_complete).size(20).on_toggle([](bool on) {
        return Message{msg::SetAutoArchiveOnComplete{on}};
    });
    // The text goes out as typed, including the empty text that the card describes as disabling
    // the setting. Nothing here checks that it is a number, so that is left to whoever handles
    // AutoArchiveDaysChanged.
    auto days_input = ui::text_input<Message>("Days (e.g. 30)", std::move(days))
                          .on_input([](std::string text) {
                              return Message{msg::AutoArchiveDaysChanged{std::move(text)}};
                          })
                          .size(text_size_step(12, 2, size))
                          .padding(10)
                          .width(ui::Fixed(120));
    auto run = ui::button<Message>(scaled_text("Run Archive Check", 13, size))
                   .padding(ui::Padding(8, 16))
                   .style(ui::theme::secondary_button_style)
                   .on_press(msg::RunAutoArchiveNow{});
    // A press sends a request message; this view deletes nothing itself.
    auto purge =
        ui::button<Message>(
            scaled_text("Purge All Archived Items", 13, size).style(ui::theme::white_text_style))
            .padding(ui::Padding(8, 16))
            .style(ui::theme::danger_button_style)
            .on_press(msg::PurgeArchivedRequested{});

    // Each control built above is moved exactly once into its card and must not be used after
    // that. The gaps and the rule are children too, so the column's spacing of 8 comes on top of
    // each gap.
    return settings_scroll_area(
        ui::column<Message>(
            {scaled_text("Archive Settings", 16, size).style(ui::theme::body_text_style),
             stepped_text("Configure how completed items are archived.", 10, size)
                 .style(ui::theme::muted_text_style),
             settings_gap(16),
             setting_card("Auto-archive on complete",
                          "Automatically move items to the archive when marked as complete.",
                          std::move(toggle), ui::theme::card_style, size),
             settings_gap(12),
             setting_card("Auto-archive after days",
                          "Automatically archive completed items after this many days. Leave "
                          "empty to disable.",
                          std::move(days_input), ui::theme::card_style, size),
             settings_gap(12),
             setting_card("Check for Archivable Items",
                          "Run a one-off check and archive completed items older than the "
                          "configured days.",
                          std::move(run), ui::theme::card_style, size),
             settings_gap(24), ui::horizontal_rule(1), settings_gap(16),
             scaled_text("Danger Zone", 16, size).style(ui::theme::error_text_style),
             settings_gap(12),
             setting_card("Purge Archived Items",
                          "Permanently delete all archived items. This cannot be undone.",
                          std::move(purge), ui::theme::danger_zone_style, size)})
            .spacing(8)
            .width(ui::Fill));
}

}  // namespace varnolith
