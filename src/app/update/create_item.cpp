/*
 * Handles the messages of the dialog that creates a new issue, bug or epic. The opening arms raise
 * the dialog's flag and reset the draft in `app.item_form`; the setter arms then write single
 * fields of that draft, while the two multi-line texts live in editors of their own beside it.
 * Nothing in the setters saves: the draft waits in the state until `CreateItem` hands it to
 * `create_item_from_form`. `area` is the entry point and picks the arm by the type of the message.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "app/message/create_item.hpp"
#include "app/state/app.hpp"
#include "app/state/editor_text.hpp"
#include "app/state/header_menus.hpp"
#include "app/state/widget_ids.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/item_from_form.hpp"

namespace varnolith::update {
namespace {

// The dialog opens with an empty form on the channel being looked at, else the project's default.
void open_dialog(App& app) {
    // The channel is written after the reset so the reset cannot overwrite it. With neither a
    // selected channel nor an open project it stays as the reset left it.
    app.create_item_open = true;
    reset_create_item_form_default(app.item_form);
    if (app.selected_channel_id)
        app.item_form.channel = app.selected_channel_id;
    else if (app.project)
        app.item_form.channel = app.project->settings.default_channel_id;
}

// Resetting `item_form` does not reach these two texts, as they are held in `App` itself, so a
// fresh draft needs them emptied separately.
void empty_editors(App& app) {
    app.new_item_description_editor = ui::EditorContent();
    app.new_bug_steps_editor = ui::EditorContent();
}

// A line break typed into a tall editor keeps the new line in view.
Task edit_and_follow(ui::EditorContent& editor, const ui::EditorAction& action,
                     std::string_view editor_id) {
    // Applied before counting, so the line just begun is included: four breaks in the text make
    // five lines and scroll, three make four and do not.
    editor.apply(action);
    const auto* edit = std::get_if<ui::editor::Edit>(&action);
    if (!edit || edit->text.find('\n') == std::string::npos) return Task::none();
    const auto lines = std::count(editor.text().begin(), editor.text().end(), '\n') + 1;
    if (lines < 5) return Task::none();
    // The distance is the height of the whole text, not of one line: six lines scroll by six line
    // heights.
    return Task::scroll_by(std::string(editor_id), 0, float(lines) * ids::editor_line_height);
}

// Asked for again while the dialog is open (Ctrl+N, the palette), the dialog keeps its draft.
Task on(App& app, msg::ShowCreateItemModal m, const UpdateContext&) {
    // Done ahead of the check below, so the menus close even when the dialog is already open.
    close_header_menus(app);
    if (app.create_item_open) return Task::none();
    open_dialog(app);
    reset_create_item_form(app.item_form, m.kind);
    empty_editors(app);
    return Task::none();
}

Task on(App& app, msg::ShowCreateItemModalDefault, const UpdateContext&) {
    if (app.create_item_open) return Task::none();
    open_dialog(app);
    empty_editors(app);
    return Task::none();
}

Task on(App& app, msg::ShowCreateItemModalWithStatus m, const UpdateContext&) {
    open_dialog(app);
    reset_create_item_form_with_status(app.item_form, std::move(m.status_id));
    return Task::none();
}

// Only the flag falls; the draft stays in the state until the next opening resets it.
Task on(App& app, msg::CloseCreateItemModal, const UpdateContext&) {
    app.create_item_open = false;
    return Task::none();
}

Task on(App& app, msg::NewItemTitleChanged m, const UpdateContext&) {
    app.item_form.title = std::move(m.title);
    return Task::none();
}

// The id must belong to the widget that shows this very editor, or the scroll task would move
// another one.
Task on(App& app, msg::NewItemDescriptionEdited m, const UpdateContext&) {
    return edit_and_follow(app.new_item_description_editor, m.action, ids::new_item_description);
}

Task on(App& app, msg::NewBugStepsEdited m, const UpdateContext&) {
    return edit_and_follow(app.new_bug_steps_editor, m.action, ids::new_bug_steps);
}

Task on(App& app, msg::NewItemPriorityChanged m, const UpdateContext&) {
    app.item_form.priority = m.priority;
    return Task::none();
}

Task on(App& app, msg::NewItemAssigneeSelected m, const UpdateContext&) {
    app.item_form.assignee = std::move(m.id);
    return Task::none();
}

Task on(App& app, msg::NewItemReporterSelected m, const UpdateContext&) {
    app.item_form.reporter = std::move(m.id);
    return Task::none();
}

Task on(App& app, msg::NewItemSprintSelected m, const UpdateContext&) {
    app.item_form.sprint = std::move(m.id);
    return Task::none();
}

Task on(App& app, msg::NewItemChannelSelected m, const UpdateContext&) {
    app.item_form.channel = std::move(m.id);
    return Task::none();
}

// Selecting a label already present changes nothing, so the list holds no duplicates: with a and b
// chosen, selecting a again leaves both and selecting c appends it.
Task on(App& app, msg::NewItemLabelToggled m, const UpdateContext&) {
    std::vector<std::string>& labels = app.item_form.labels;
    if (!m.selected)
        std::erase(labels, m.label_id);
    else if (std::find(labels.begin(), labels.end(), m.label_id) == labels.end())
        labels.push_back(std::move(m.label_id));
    return Task::none();
}

Task on(App& app, msg::NewItemEpicSelected m, const UpdateContext&) {
    app.item_form.epic = std::move(m.id);
    return Task::none();
}

Task on(App& app, msg::NewItemEffortSelected m, const UpdateContext&) {
    app.item_form.effort = m.effort;
    return Task::none();
}

Task on(App& app, msg::NewBugExpectedChanged m, const UpdateContext&) {
    app.item_form.expected_behaviour = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::NewBugActualChanged m, const UpdateContext&) {
    app.item_form.actual_behaviour = std::move(m.text);
    return Task::none();
}

Task on(App& app, msg::CreateItem, const UpdateContext& ctx) {
    create_item_from_form(app, ctx);
    return Task::none();
}

}  // namespace

// The message is moved into its arm, which is why the arms take it by value and may move its
// fields out.
std::optional<Task> area(AreaTag<msg::create_item::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::create_item::Any>(message,
                                             [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
