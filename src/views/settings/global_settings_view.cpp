/*
 * Builds the page of application-wide settings as a tab bar above a scrolling body, chosen by the
 * tab stored in the application state. The General tab makes rows of buttons from fixed choice
 * tables, while the three list tabs turn the stored global records into rows and hand them to one
 * common column builder. Nothing here changes state: the controls carry messages, and the values
 * are read afresh from App whenever the view is built again.
 */
#include "views/settings/global_settings_view.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/message/agents.hpp"
#include "app/message/global_settings.hpp"
#include "app/message/project_opening.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/settings/default_complete_status.hpp"
#include "views/settings/settings_rows.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Gives a name to the bare true passed to helpers that serve both scopes; in
// default_complete_status_section it selects the global message instead of the project one.
constexpr bool is_global = true;

// Ties a value to its button text. The label is a plain pointer, which lets the tables be
// constexpr and requires text that outlives them, as string literals do.
template <class Value>
struct Choice {
    Value value;
    const char* label;
};

// Table order is button order. The count in the array type must follow when a choice is added: too
// many entries fail to compile, while too few leave a value-initialised entry with a null label.
constexpr std::array<Choice<ThemeMode>, 2> theme_choices{{
    {ThemeMode::Light, "Light"},
    {ThemeMode::Dark, "Dark"},
}};
// The row made from this table compares each value with app.text_size: at Large, the third button
// is drawn as selected and the other three are not.
constexpr std::array<Choice<TextSize>, 4> text_size_choices{{
    {TextSize::Small, "Small"},
    {TextSize::Medium, "Medium"},
    {TextSize::Large, "Large"},
    {TextSize::ExtraLarge, "Extra Large"},
}};
constexpr std::array<Choice<ItemTerminology>, 3> terminology_choices{{
    {ItemTerminology::Issue, "Issue"},
    {ItemTerminology::WorkItem, "Work Item"},
    {ItemTerminology::Task, "Task"},
}};

// The selected flag affects the two styles and nothing else. The button keeps its message either
// way, so pressing the current choice sends it again.
E choice_button(const char* label, bool selected, Message press, TextSize size) {
    return ui::button<Message>(
               scaled_text(label, 13, size).style(ui::theme::choice_label_text_style(selected)))
        .padding(ui::Padding(8, 16))
        .style(ui::theme::choice_button_style(selected))
        .on_press(std::move(press));
}

// One button per choice; `send` makes the message of a value.
template <class Value, std::size_t N, class Send>
E choice_row(const std::array<Choice<Value>, N>& choices, Value current, Send send, TextSize size) {
    // The send function runs once per choice while the row is built, not on a press; each button
    // then holds its finished message. If the current value equals no entry, no button is drawn as
    // selected.
    std::vector<E> buttons;
    for (const auto& choice : choices)
        buttons.push_back(
            choice_button(choice.label, choice.value == current, send(choice.value), size));
    return ui::row<Message>(std::move(buttons)).spacing(8);
}

// Style and request are taken by value so that they can be moved into the button; the label stays
// white whichever style is given.
E install_button(const char* label, ui::ButtonStyleFn style, Message request, TextSize size) {
    return ui::button<Message>(scaled_text(label, 13, size).style(ui::theme::white_text_style))
        .padding(ui::Padding(8, 16))
        .style(std::move(style))
        .on_press(std::move(request));
}

// A one-line input in the look of the project settings' inputs; `send` makes the message of the
// text as typed.
template <class Send>
E details_input(const char* placeholder, const std::string& value, Send send, TextSize size) {
    // The handler keeps its own copy of send because it runs after this function has returned,
    // when a reference to the parameter would dangle.
    return ui::text_input<Message>(placeholder, value)
        .on_input([send](std::string text) { return Message{send(std::move(text))}; })
        .size(text_size_scale(14, size))
        .padding(10)
        .width(ui::Fill);
}

// Each input has its own message type and passes on the text as typed. No check is made here, so
// an emptied field is sent like any other text.
E user_details_row(const App& app) {
    const TextSize size = app.text_size;
    return settings_row(
        "Your Details", "Sent with feature requests. Both are optional.",
        ui::row<Message>(
            {details_input(
                 "Your name", app.user_name,
                 [](std::string t) { return msg::UserNameChanged{std::move(t)}; }, size),
             details_input(
                 "Your e-mail address", app.user_email,
                 [](std::string t) { return msg::UserEmailChanged{std::move(t)}; }, size)})
            .spacing(12),
        size);
}

// The first three rows follow one pattern: a choice table, the current value from app and a lambda
// that wraps the picked value in its message. A further multiple-choice setting needs the same
// three parts.
E general_tab(const App& app) {
    const TextSize size = app.text_size;
    return ui::column<Message>(
               {settings_row("Theme", "Choose your preferred colour theme.",
                             choice_row(
                                 theme_choices, app.theme,
                                 [](ThemeMode m) { return Message{msg::ThemeSelected{m}}; }, size),
                             size),
                settings_row("Text Size", "Adjust the text size across the application.",
                             choice_row(
                                 text_size_choices, app.text_size,
                                 [](TextSize s) { return Message{msg::SetTextSize{s}}; }, size),
                             size),
                settings_row(
                    "Item Terminology",
                    "Choose how work items are labelled throughout the application.",
                    choice_row(
                        terminology_choices, app.item_terminology,
                        [](ItemTerminology t) { return Message{msg::SetItemTerminology{t}}; },
                        size),
                    size),
                user_details_row(app),
                settings_row(
                    "AI Agent Integration",
                    "Install the Varnolith agent skill to enable AI-assisted task "
                    "management. Skills are installed globally to your home directory.",
                    ui::row<Message>(
                        {install_button("Install for Claude Code", ui::theme::primary_button_style,
                                        msg::InstallClaudeSkillRequested{}, size),
                         install_button("Install for Codex", ui::theme::green_button_style,
                                        msg::InstallCodexSkillRequested{}, size)})
                        .spacing(8),
                    size)})
        .spacing(24);
}

// Head, description, gap and the rows; `extra` follows in the same column.
E list_tab(std::string_view title, std::string_view add_text, Message add,
           std::string_view description, std::vector<E> rows, TextSize size,
           std::vector<E> extra = {}) {
    // The rows go into an inner column of their own. With no rows that column is empty, and the
    // header with its add button remains.
    std::vector<E> column;
    column.push_back(settings_list_header(
        scaled_text(std::string(title), 16, size).style(ui::theme::body_text_style), add_text,
        std::move(add), size));
    column.push_back(
        scaled_text(std::string(description), 12, size).style(ui::theme::muted_text_style));
    // The gap is a child in its own right, so the column's spacing of 8 applies both before and
    // after it.
    column.push_back(settings_gap(8));
    column.push_back(ui::column<Message>(std::move(rows)).spacing(8).width(ui::Fill));
    // The vector is owned by value, so its elements can be moved out one by one; they become
    // siblings of the row column and get the outer spacing.
    for (E& e : extra) column.push_back(std::move(e));
    return ui::column<Message>(std::move(column)).spacing(8).width(ui::Fill);
}

// Rows follow the stored order and are built anew on each call; the add button opens the global
// dialog, not the project's.
E assignees_tab(const App& app) {
    std::vector<E> rows;
    for (const Assignee& a : app.global_assignees)
        rows.push_back(assignee_settings_row(a, is_global, app.text_size));
    return list_tab("Global Assignees", "Add Assignee", msg::OpenGlobalAssigneeModal{},
                    "These assignees are available to all projects that inherit global settings.",
                    std::move(rows), app.text_size);
}

E labels_tab(const App& app) {
    std::vector<E> rows;
    for (const Label& l : app.global_labels)
        rows.push_back(label_settings_row(l, is_global, app.text_size));
    return list_tab("Global Labels", "Add Label", msg::OpenGlobalLabelModal{},
                    "These labels are available to all projects that inherit global settings.",
                    std::move(rows), app.text_size);
}

// Position matters for statuses, so each row gets its index and the total: three statuses receive
// 0, 1 and 2, each with 3. An empty list gives no rows, yet the default-status section still
// follows with its pick list.
E statuses_tab(const App& app) {
    const auto& statuses = app.global_statuses.statuses;
    std::vector<E> rows;
    for (std::size_t i = 0; i < statuses.size(); ++i)
        rows.push_back(
            status_settings_row(statuses[i], is_global, app.text_size, i, statuses.size()));
    return list_tab(
        "Global Statuses", "Add Status", msg::OpenGlobalStatusModal{},
        "Configure workflow statuses. Items move through these from left to right on the board.",
        std::move(rows), app.text_size,
        default_complete_status_section(&app.global_statuses, is_global, app.text_size));
}

// General also serves as the fallback: a SettingsTab value without a case here still gives a page
// instead of running off the end of a function that must return an element.
E tab_content(const App& app) {
    switch (app.global_settings_tab) {
        case SettingsTab::Assignees:
            return assignees_tab(app);
        case SettingsTab::Labels:
            return labels_tab(app);
        case SettingsTab::Statuses:
            return statuses_tab(app);
        default:
            return general_tab(app);
    }
}

}  // namespace

// The tab bar stays outside the scroll area, so it remains in view while the tab's content
// scrolls.
ui::Element<Message> global_settings_view(const App& app) {
    return ui::column<Message>({settings_tabs(app.global_settings_tab, is_global, app.text_size),
                                settings_scroll_area(tab_content(app))})
        .width(ui::Fill)
        .height(ui::Fill);
}

}  // namespace varnolith
