/*
 * Builds the project's General tab from App: name, prefix, default view, folder location, the
 * .gitignore action and two actions under Danger Zone. Name and prefix come from the pending form
 * when there is one, else from the open project, and each has a Save button that is live only when
 * its changed flag is set and its text is not blank. The default view has no Save button and sends
 * its message when an entry is picked. Inputs are built first, then placed from top to bottom in
 * one scrolling column.
 */
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/message/project_settings.hpp"
#include "models/enum_display.hpp"
#include "models/text_helpers.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/settings/project_settings_view.hpp"
#include "views/settings/settings_rows.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// A pick-list entry shown by the view's display name.
struct ViewModeOption {
    // A type of its own lets the to_string overload below supply the text, while the mode stored
    // here is what the message carries.
    ViewMode mode = ViewMode::List;
};
std::string to_string(const ViewModeOption& option) {
    return std::string(fmt_view_mode(option.mode));
}

// The list shows the views in this order. A view left out of this table cannot be picked on this
// tab.
constexpr std::array<ViewMode, 3> default_view_choices{ViewMode::List, ViewMode::Board,
                                                       ViewMode::Flow};

// Live only with a form whose field changed and holds more than white space.
E save_button(const std::optional<GeneralSettingsForm>& form, bool changed, const std::string& text,
              Message press, TextSize size) {
    // The form is tested as well as the flag, so without a form the button is inactive. Trimming
    // serves the test alone: three spaces keep the button inactive, while " AB " with the flag set
    // makes it live, and the text itself is neither altered nor sent from here.
    const bool live = form && changed && !trim_unicode(text).empty();
    // This button gets no on_press and so has no message to send; the faint styles merely show
    // that.
    if (!live)
        return ui::button<Message>(
                   stepped_text("Save", 11, size).style(ui::theme::faint_text_style))
            .padding(ui::Padding(8, 16))
            .style(ui::theme::inactive_button_style);
    return ui::button<Message>(stepped_text("Save", 11, size).style(ui::theme::white_text_style))
        .padding(ui::Padding(8, 16))
        .style(ui::theme::primary_button_style)
        .on_press(std::move(press));
}

// Carries its message unconditionally, unlike save_button; the caller chooses the text style and
// the button style as a pair.
E action_button(const char* label, ui::TextStyleFn text_style, ui::ButtonStyleFn style,
                Message press, TextSize size) {
    return ui::button<Message>(stepped_text(label, 11, size).style(std::move(text_style)))
        .padding(ui::Padding(8, 16))
        .style(std::move(style))
        .on_press(std::move(press));
}

// Title and description on the left, the action on the right.
E action_row(const char* title, const char* description, E action, TextSize size) {
    return settings_action_row(stepped_text(title, 12, size), scaled_text(description, 12, size),
                               std::move(action));
}

std::string location_text(const App& app) {
    // The optional is tested before it is dereferenced, and an index equal to the list's size is
    // already out of range: with two projects, 2 gives "Unknown" while 1 gives the second
    // project's path.
    if (!app.current_project_index || *app.current_project_index >= app.projects.size())
        return "Unknown";
    // A native path need not be well-formed text, so it passes through lossy_utf8 for display. The
    // result is only a label; the Open Folder message carries no path.
    return lossy_utf8(app.projects[*app.current_project_index].path.native());
}

}  // namespace

ui::Element<Message> project_general_tab(const App& app) {
    const TextSize size = app.text_size;
    const auto& form = app.general_settings_form;
    // Points into app and is null without an open project; the fallbacks for name and prefix rest
    // on that test.
    const Project* project = app.project ? &app.project->project : nullptr;
    // The pending form wins over the saved project, so unsaved edits stay visible when the view is
    // rebuilt. The fixed text appears only when both are absent.
    const std::string name = form      ? form->name
                             : project ? project->name
                                       : std::string("No project selected");
    // Uses the same order of preference as the name, ending in "PQ" when there is neither form nor
    // project.
    const std::string prefix = form ? form->prefix : project ? project->prefix : std::string("PQ");
    // Read straight from the project's settings, not from the form, with List when no project is
    // open.
    const ViewMode view = app.project ? app.project->settings.default_view_mode : ViewMode::List;

    auto name_input = ui::text_input<Message>("Enter project name...", name)
                          .on_input([](std::string text) {
                              return Message{msg::ProjectNameEdited{std::move(text)}};
                          })
                          .size(text_size_step(12, 2, size))
                          .padding(10)
                          .width(ui::Fill);
    auto prefix_input = ui::text_input<Message>("e.g. PRJ", prefix)
                            .on_input([](std::string text) {
                                return Message{msg::ProjectPrefixEdited{std::move(text)}};
                            })
                            .size(text_size_step(12, 2, size))
                            .padding(10)
                            .width(ui::Fixed(120));
    // The bare modes are wrapped as options, and the current view is wrapped the same way, because
    // the pick list needs its entries and its selection to be of one type.
    std::vector<ViewModeOption> views;
    for (ViewMode mode : default_view_choices) views.push_back({mode});
    auto view_pick = ui::pick_list<Message>(std::move(views), std::optional(ViewModeOption{view}),
                                            [](const ViewModeOption& option) {
                                                return Message{msg::SetDefaultView{option.mode}};
                                            })
                         .text_size(text_size_step(11, 2, size))
                         .padding(ui::Padding(8, 10))
                         .width(ui::Fixed(200));
    // Captures by reference, which holds only because the lambda is called within this function
    // and never stored.
    const auto bordered = [&](const char* label, Message press) {
        return action_button(label, ui::theme::body_text_style,
                             ui::theme::strong_secondary_button_style, std::move(press), size);
    };

    std::vector<E> column;
    // The flag is read only when a form exists, since the test stops at an empty optional. The
    // text handed to save_button is the same one the input shows, so its blank test applies to
    // what the user sees.
    column.push_back(settings_row(
        "Project Name", "The display name for this project.",
        ui::row<Message>({std::move(name_input), save_button(form, form && form->name_changed, name,
                                                             msg::SaveProjectName{}, size)})
            .spacing(12),
        size));
    // The prefix has its own changed flag and its own message, so an edit here does not make the
    // name's Save button live.
    column.push_back(settings_row(
        "ID Prefix", "Prefix used for issue and bug IDs. Changes only affect new items.",
        ui::row<Message>(
            {std::move(prefix_input), save_button(form, form && form->prefix_changed, prefix,
                                                  msg::SaveProjectPrefix{}, size)})
            .spacing(12),
        size));
    column.push_back(settings_row("Default View", "The view shown when opening this project.",
                                  std::move(view_pick), size));
    // The horizontal space takes up the slack in the row, which pushes the button to the right
    // edge.
    column.push_back(settings_row(
        "Project Location", "The folder containing your .varnolith project data.",
        ui::row<Message>(
            {scaled_text(location_text(app), 12, size).style(ui::theme::muted_text_style),
             ui::horizontal_space(), bordered("Open Folder", msg::OpenProjectFolder{})})
            .spacing(12)
            .align_y(ui::Center),
        size));
    column.push_back(action_row("Add .varnolith/ to .gitignore",
                                "Prevents Varnolith data from being committed to version control.",
                                bordered("Add to .gitignore", msg::AddHiddenFolderToGitignore{}),
                                size));
    // Adds a padded, full-width container to action_row. The container style is left to the caller
    // so that the two cards below can look different.
    const auto zone = [&](const char* title, const char* description, E action,
                          ui::ContainerStyleFn style) {
        return ui::container<Message>(action_row(title, description, std::move(action), size))
            .width(ui::Fill)
            .padding(16)
            .style(std::move(style));
    };
    // The column already sets its children 24 apart, so this gap and the one after the rule add to
    // that spacing.
    column.push_back(settings_gap(8));
    column.push_back(ui::horizontal_rule(1));
    column.push_back(settings_gap(16));
    column.push_back(scaled_text("Danger Zone", 16, size).style(ui::theme::error_text_style));
    column.push_back(scaled_text("These actions are destructive and cannot be undone.", 12, size)
                         .style(ui::theme::muted_text_style));
    column.push_back(settings_gap(12));
    // Removal pairs a warning button with the plain card, keeping the danger styles for deletion.
    // The press sends a request message; nothing is removed here.
    column.push_back(
        zone("Remove from Varnolith",
             "Remove this project from Varnolith. The project data will remain on "
             "disk.",
             action_button("Remove", ui::theme::white_text_style, ui::theme::warning_button_style,
                           msg::RemoveProjectRequested{}, size),
             ui::theme::card_style));
    column.push_back(settings_gap(8));
    // Deletion has a message separate from removal, and the two must not be swapped: the card
    // above promises that the data stays on disk, while this one announces its permanent loss.
    column.push_back(
        zone("Delete Project Data",
             "Permanently delete the .varnolith folder and all project data. This "
             "cannot be undone.",
             action_button("Delete", ui::theme::white_text_style, ui::theme::danger_button_style,
                           msg::DeleteProjectDataRequested{}, size),
             ui::theme::danger_zone_style));
    return settings_scroll_area(ui::column<Message>(std::move(column)).spacing(24).width(ui::Fill));
}

}  // namespace varnolith
