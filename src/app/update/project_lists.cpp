/*
 * Edits the project's assignees, labels and sprints, each through a dialog with its own form and a
 * list file in the project's data folder. Opening a dialog fills the form, field messages change
 * only the form, and saving copies it into the list in `App`, writes that whole list and closes
 * the dialog if the write succeeds. Deleting takes two messages: the request asks through the
 * confirm dialog, and the confirmed message it parks there does the removal. The three kinds share
 * the helpers at the top, which take the list, form and dialog state as arguments.
 */
#include <algorithm>
#include <memory>

#include "app/message/project_lists.hpp"
#include "app/state/app.hpp"
#include "app/state/list_records.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/item_kinds.hpp"
#include "app/update/list_usage.hpp"
#include "app/update/view_filter_store.hpp"
#include "models/text_helpers.hpp"
#include "storage/layout.hpp"
#include "storage/list_files.hpp"

namespace varnolith::update {
namespace {

// Every row but the field inputs needs a project; its lists live under its data folder.
std::optional<std::filesystem::path> project_data(const App& app) {
    // Both the project and its path must be present; handlers that write a list stop when this
    // returns nothing.
    if (!app.project || !app.project_path) return std::nullopt;
    return data_folder(*app.project_path);
}

// Refers to the open flag and edited id of one dialog in `App`, so the shared helpers can change
// either without knowing the kind. An empty `editing` means a new record is being entered. It
// holds references, so it must not outlive the `App` it came from.
struct Dialog {
    bool& open;
    std::optional<std::string>& editing;
};

Dialog assignee_dialog(App& app) { return {app.assignee_dialog_open, app.editing_assignee_id}; }
Dialog label_dialog(App& app) { return {app.label_dialog_open, app.editing_label_id}; }
Dialog sprint_dialog(App& app) { return {app.sprint_dialog_open, app.editing_sprint_id}; }

// Opens a dialog for a new record when `id` is empty, else for the record with that id. The form
// functions are passed in because each kind has its own fields.
template <class Record, class Form, class Reset, class Load>
Task open_dialog(Dialog dialog, Form& form, std::vector<Record>& records,
                 std::optional<std::string> id, Reset reset, Load load) {
    dialog.open = true;
    // The reset comes before the load, so a new record, or an id that is not in the list, starts
    // from a reset form and not from what was typed last time.
    reset(form);
    if (id)
        if (const Record* record = find_item(records, *id)) load(form, *record);
    // Moved last, because the lookup above still reads the id.
    dialog.editing = std::move(id);
    return Task::none();
}

// Leaves the form as it is; the next opening resets it.
Task close_dialog(Dialog dialog) {
    dialog.open = false;
    dialog.editing.reset();
    return Task::none();
}

// A successful write closes the dialog; a failed one leaves it open so the user may retry.
Task finish_after_save(App& app, const UpdateContext& ctx, Dialog dialog,
                       const Result<void, StorageError>& written, std::string success,
                       std::string_view failure) {
    if (!written) {
        // The full text is kept in `last_error` as well as shown, so it remains after the toast is
        // gone.
        app.last_error = std::string(failure) + written.error().display();
        notify(app, ctx, *app.last_error, ToastLevel::Error);
        return Task::none();
    }
    notify(app, ctx, std::move(success), ToastLevel::Success);
    return close_dialog(dialog);
}

// Asks before a delete and removes nothing itself. `follow_up` waits in the confirm dialog and is
// dispatched only if the user agrees. `used` is the number of items that refer to the record,
// counted by the caller at the time of the request.
template <class Record>
Task confirm_delete(App& app, std::vector<Record>& records, std::string_view id, std::string title,
                    std::size_t used, std::string_view detail_before, std::string_view detail_after,
                    Message follow_up) {
    const Record* record = find_item(records, id);
    // A record that has already gone raises no question.
    if (!record) return Task::none();
    std::string question = "Are you sure you want to delete \"" + record->name + "\"?";
    auto pending = std::make_shared<const Message>(std::move(follow_up));
    // A record that nothing uses gets the plain question, without a detail line.
    if (used == 0) {
        show_confirm_dialog(app.confirm_dialog, std::move(title), std::move(question),
                            std::move(pending));
        return Task::none();
    }
    // The count goes between the two pieces of text: with 3 items, a label gives "This label is
    // used by 3 item(s). They will no longer have this label."
    std::string detail =
        std::string(detail_before) + std::to_string(used) + std::string(detail_after);
    show_confirm_dialog_labelled(app.confirm_dialog, std::move(title), std::move(question),
                                 std::move(detail), std::move(pending));
    return Task::none();
}

// A name made only of spaces counts as blank, because it trims to nothing.
bool blank(std::string_view text) { return trim_unicode(text).empty(); }

// Each prefix is joined directly to the storage error's text, hence the colon and space at the
// end.
constexpr std::string_view assignees_failed = "Failed to save assignees: ";
constexpr std::string_view labels_failed = "Failed to save labels: ";
constexpr std::string_view sprints_failed = "Failed to save sprints: ";

// --- Assignees ---

Task on(App& app, msg::OpenProjectAssigneeModal m, const UpdateContext&) {
    return open_dialog(assignee_dialog(app), app.assignee_form, app.assignees, std::move(m.id),
                       reset_assignee_form, load_assignee_form);
}
Task on(App& app, msg::CloseProjectAssigneeModal, const UpdateContext&) {
    return close_dialog(assignee_dialog(app));
}
// Typing changes only the form. The assignee in the list keeps its old values until the save, so
// closing the dialog discards the edits.
Task on(App& app, msg::ProjectAssigneeNameChanged m, const UpdateContext&) {
    app.assignee_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::ProjectAssigneeTypeSelected m, const UpdateContext&) {
    app.assignee_form.type = m.type;
    return Task::none();
}
Task on(App& app, msg::ProjectAssigneeInitialsChanged m, const UpdateContext&) {
    app.assignee_form.initials = std::move(m.initials);
    return Task::none();
}
Task on(App& app, msg::ProjectAssigneeAliasChanged m, const UpdateContext&) {
    app.assignee_form.alias = std::move(m.alias);
    return Task::none();
}
Task on(App& app, msg::ProjectAssigneeActiveToggled m, const UpdateContext&) {
    app.assignee_form.active = m.active;
    return Task::none();
}

Task on(App& app, msg::SaveProjectAssignee, const UpdateContext& ctx) {
    const auto data = project_data(app);
    // A blank name is ignored without a message and the dialog stays open.
    if (!data || blank(app.assignee_form.name)) return Task::none();
    // The edited id decides the case: without one a new assignee is appended, with one the
    // existing assignee is updated in place and keeps its position in the list.
    if (!app.editing_assignee_id)
        app.assignees.push_back(assignee_from_form(app.assignee_form));
    else if (Assignee* assignee = find_item(app.assignees, *app.editing_assignee_id))
        apply_assignee_form(*assignee, app.assignee_form);
    return finish_after_save(app, ctx, assignee_dialog(app), save_assignees(*data, app.assignees),
                             "Assignee saved", assignees_failed);
}

Task on(App& app, msg::DeleteProjectAssigneeRequested m, const UpdateContext&) {
    // The id is copied into the follow-up message, not moved, because other arguments of the same
    // call read `m.id` and their order of evaluation is not fixed.
    return confirm_delete(app, app.assignees, m.id, "Delete Assignee",
                          active_items_assigned(app, m.id), "This assignee has ",
                          " active item(s) assigned to them.",
                          msg::DeleteProjectAssigneeConfirmed{m.id});
}

Task on(App& app, msg::DeleteProjectAssigneeConfirmed m, const UpdateContext& ctx) {
    // Checked again because this message arrives later than the request, after the user has
    // answered.
    const auto data = project_data(app);
    if (!data) return Task::none();
    std::erase_if(app.assignees, [&m](const Assignee& a) { return a.id == m.id; });
    return finish_after_save(app, ctx, assignee_dialog(app), save_assignees(*data, app.assignees),
                             "Assignee deleted", assignees_failed);
}

// Flips the flag straight in the list, outside the dialog, so it does not use `finish_after_save`:
// success shows no toast, and a failure shows one without setting `last_error` or touching the
// dialog.
Task on(App& app, msg::ToggleProjectAssigneeActive m, const UpdateContext& ctx) {
    const auto data = project_data(app);
    if (!data) return Task::none();
    // An id that is not in the list flips nothing, but the list is still written.
    if (Assignee* assignee = find_item(app.assignees, m.id)) assignee->active = !assignee->active;
    auto written = save_assignees(*data, app.assignees);
    if (!written)
        notify(app, ctx, std::string(assignees_failed) + written.error().display(),
               ToastLevel::Error);
    return Task::none();
}

// --- Labels ---

Task on(App& app, msg::OpenProjectLabelModal m, const UpdateContext&) {
    return open_dialog(label_dialog(app), app.label_form, app.labels, std::move(m.id),
                       reset_label_form, load_label_form);
}
Task on(App& app, msg::CloseProjectLabelModal, const UpdateContext&) {
    return close_dialog(label_dialog(app));
}
// As with assignees, the label fields go to the form alone until the label is saved.
Task on(App& app, msg::ProjectLabelNameChanged m, const UpdateContext&) {
    app.label_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::ProjectLabelColourChanged m, const UpdateContext&) {
    app.label_form.colour = std::move(m.colour);
    return Task::none();
}
Task on(App& app, msg::ProjectLabelDescriptionChanged m, const UpdateContext&) {
    app.label_form.description = std::move(m.description);
    return Task::none();
}

Task on(App& app, msg::SaveProjectLabel, const UpdateContext& ctx) {
    const auto data = project_data(app);
    // An invalid form is ignored in silence, before any id is made from its name.
    if (!data || !label_form_is_valid(app.label_form)) return Task::none();
    // A new label takes its id from its name. An edited one keeps the id it has, so renaming a
    // label does not cut it off from the items that hold that id.
    if (!app.editing_label_id) {
        std::string id = label_id_from_name(app.label_form.name);
        // Items hold label ids: an empty or shared id would name no label or two.
        if (auto refusal = new_label_id_refusal(app.labels, id)) {
            notify(app, ctx, std::move(*refusal), ToastLevel::Error);
            // The dialog stays open with the form intact, so the user can pick another name.
            return Task::none();
        }
        app.labels.push_back(label_from_form(app.label_form, std::move(id)));
    } else if (Label* label = find_item(app.labels, *app.editing_label_id)) {
        *label = label_from_form(app.label_form, label->id);
    }
    return finish_after_save(app, ctx, label_dialog(app), save_labels(*data, app.labels),
                             "Label saved", labels_failed);
}

Task on(App& app, msg::DeleteProjectLabelRequested m, const UpdateContext&) {
    return confirm_delete(
        app, app.labels, m.id, "Delete Label", items_labelled(app, m.id), "This label is used by ",
        " item(s). They will no longer have this label.", msg::DeleteProjectLabelConfirmed{m.id});
}

Task on(App& app, msg::DeleteProjectLabelConfirmed m, const UpdateContext& ctx) {
    const auto data = project_data(app);
    if (!data) return Task::none();
    std::erase_if(app.labels, [&m](const Label& l) { return l.id == m.id; });
    // Runs after the erase, so that the deleted label already counts as unknown when the filters
    // are checked. The filters are stored only if the call reports true.
    if (drop_unknown_label_filters(app)) persist_view_filters(app);
    return finish_after_save(app, ctx, label_dialog(app), save_labels(*data, app.labels),
                             "Label deleted", labels_failed);
}

// --- Sprints ---

Task on(App& app, msg::OpenSprintModal m, const UpdateContext&) {
    return open_dialog(sprint_dialog(app), app.sprint_form, app.sprints, std::move(m.id),
                       reset_sprint_form, load_sprint_form);
}
Task on(App& app, msg::CloseSprintModal, const UpdateContext&) {
    return close_dialog(sprint_dialog(app));
}
Task on(App& app, msg::SprintNameChanged m, const UpdateContext&) {
    app.sprint_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::SprintStartDateChanged m, const UpdateContext&) {
    app.sprint_form.start_date = std::move(m.date);
    return Task::none();
}
Task on(App& app, msg::SprintEndDateChanged m, const UpdateContext&) {
    app.sprint_form.end_date = std::move(m.date);
    return Task::none();
}
// Sets the flag in the form only; the sprint itself changes on save.
Task on(App& app, msg::SprintActiveToggled m, const UpdateContext&) {
    app.sprint_form.active = m.active;
    return Task::none();
}

// Creating and editing share one path: a whole sprint is built from the form, then replaces the
// one with its id or is appended.
Task on(App& app, msg::SaveSprint, const UpdateContext& ctx) {
    const auto data = project_data(app);
    if (!data || !sprint_form_is_valid(app.sprint_form)) return Task::none();
    // Remembered up front because it decides both the id and the success text, and closing the
    // dialog clears the edited id.
    const bool editing = app.editing_sprint_id.has_value();
    Sprint sprint = sprint_from_form(
        app.sprint_form, editing ? *app.editing_sprint_id : next_sprint_id(app.sprints));
    // Replacing in place keeps the sprint's position in the list.
    if (Sprint* same = find_item(app.sprints, sprint.id))
        *same = std::move(sprint);
    else
        app.sprints.push_back(std::move(sprint));
    return finish_after_save(app, ctx, sprint_dialog(app), save_sprints(*data, app.sprints),
                             editing ? "Sprint updated" : "Sprint created", sprints_failed);
}

Task on(App& app, msg::DeleteSprintRequested m, const UpdateContext&) {
    // The count decides whether the question carries the detail line, as for the other kinds.
    return confirm_delete(app, app.sprints, m.id, "Delete Sprint", items_in_sprint(app, m.id),
                          "This sprint is used by ",
                          " item(s). They will no longer have this sprint assigned.",
                          msg::DeleteSprintConfirmed{m.id});
}

Task on(App& app, msg::DeleteSprintConfirmed m, const UpdateContext& ctx) {
    const auto data = project_data(app);
    if (!data) return Task::none();
    // The items are handled first, while the sprint is still in the list; the record goes next and
    // the list file is written last.
    clear_sprint_from_items(app, ctx, *data, m.id);
    std::erase_if(app.sprints, [&m](const Sprint& s) { return s.id == m.id; });
    // Otherwise the filter would go on naming a sprint that no longer exists.
    std::erase(app.sprint_filters, m.id);
    return finish_after_save(app, ctx, sprint_dialog(app), save_sprints(*data, app.sprints),
                             "Sprint deleted", sprints_failed);
}

}  // namespace

std::optional<Task> area(AreaTag<msg::project_lists::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    // The payload is moved into its handler, so strings such as names and ids reach the forms
    // without a copy.
    return apply_arms<msg::project_lists::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
