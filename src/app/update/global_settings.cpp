/*
 * Handles the settings window: which scope and tab it shows, whether a project inherits the global
 * lists, and the editing of assignees, labels and statuses. Changes are made in `App` first and
 * then written, global lists through their setters and project settings through project.yaml. A
 * dialog keeps a form, an open flag and the ID being edited; without an ID, saving adds a new
 * entry. Only the two status saves report a failed write to the user.
 */
#include <algorithm>

#include "app/message/global_settings.hpp"
#include "app/state/app.hpp"
#include "app/state/header_menus.hpp"
#include "app/state/list_records.hpp"
#include "app/state/status_records.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/checklist.hpp"
#include "app/update/context.hpp"
#include "app/update/inherited_lists.hpp"
#include "app/update/item_kinds.hpp"
#include "app/update/project_file.hpp"
#include "app/update/user_details.hpp"
#include "app/update/view_filter_store.hpp"
#include "models/text_helpers.hpp"
#include "models/uuid.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"

namespace varnolith::update {
namespace {

constexpr std::string_view fallback_label_colour = "#6B7280";

// Writes project.yaml, keeping counters bumped on disk; without a project nothing happens.
Result<void, StorageError> write_project(App& app) {
    if (!app.project || !app.project_path) return {};
    return save_project_file(app, data_folder(*app.project_path));
}

// Hands the changed list to its setter and discards the outcome, so a failed write leaves the
// change in `App` without a message. Edit the list before calling this; a caller that must report
// failure calls the setter itself, as `SaveGlobalStatus` does.
template <class Setter, class List>
void write_globally(App& app, Setter setter, const List& list) {
    (void)setter(list);
    save_statuses_and_refresh(app);
}

// Forgetting the ID matters as much as shutting the dialog, because the save handlers take a
// missing ID for a new entry. The form itself is left as it is.
void close(bool& open, std::optional<std::string>& editing) {
    open = false;
    editing.reset();
}

// Null when there is no project or the project has no list of its own, which is not the same as an
// empty list. The pointer leads into `app.project`, so it must not be kept once the project or its
// `statuses` is reset.
std::vector<Status>* own_statuses(App& app) {
    if (!app.project || !app.project->settings.statuses) return nullptr;
    return &app.project->settings.statuses->statuses;
}

// The General tab's form follows the open project until edited.
void fill_general_form(App& app) {
    // A form already there is kept, so what was typed survives switching to the global scope and
    // back.
    if (app.general_settings_form || !app.project) return;
    app.general_settings_form =
        load_general_settings_form(app.project->project.name, app.project->project.prefix);
}

Task on(App& app, msg::OpenSettings, const UpdateContext&) {
    app.settings_open = true;
    app.settings_scope = app.project ? SettingsScope::Project : SettingsScope::Global;
    if (app.settings_scope == SettingsScope::Project) fill_general_form(app);
    close_header_menus(app);
    app.channel_menu_open = false;
    mark_checklist_step(app, &GettingStartedState::visited_settings);
    return Task::none();
}
Task on(App& app, msg::CloseSettings, const UpdateContext&) {
    app.settings_open = false;
    return Task::none();
}
Task on(App& app, msg::SelectSettingsScope m, const UpdateContext&) {
    app.settings_scope = m.scope;
    if (m.scope == SettingsScope::Project) fill_general_form(app);
    return Task::none();
}
Task on(App& app, msg::SelectProjectSettingsTab m, const UpdateContext&) {
    app.project_settings_tab = m.tab;
    return Task::none();
}
Task on(App& app, msg::SelectGlobalSettingsTab m, const UpdateContext&) {
    app.global_settings_tab = m.tab;
    return Task::none();
}
Task on(App& app, msg::SetTextSize m, const UpdateContext&) {
    app.text_size = m.size;
    (void)set_app_text_size(m.size);
    return Task::none();
}
Task on(App& app, msg::SetItemTerminology m, const UpdateContext&) {
    app.item_terminology = m.terminology;
    (void)set_app_item_terminology(m.terminology);
    return Task::none();
}

Task on(App& app, msg::SetInheritAssignees m, const UpdateContext&) {
    if (!app.project) return Task::none();
    app.project->settings.inherit_assignees = m.inherit;
    (void)write_project(app);
    if (m.inherit)
        app.assignees = app.global_assignees;
    else
        restore_own_assignees(app);
    return Task::none();
}
Task on(App& app, msg::SetInheritLabels m, const UpdateContext&) {
    if (!app.project) return Task::none();
    app.project->settings.inherit_labels = m.inherit;
    (void)write_project(app);
    if (m.inherit)
        app.labels = app.global_labels;
    else
        restore_own_labels(app);
    // Checked after the list in use was swapped, because a label known to one list may be missing
    // from the other. The stored filters are rewritten only when one was dropped.
    if (drop_unknown_label_filters(app)) persist_view_filters(app);
    return Task::none();
}
Task on(App& app, msg::SetInheritStatuses m, const UpdateContext&) {
    if (!app.project) return Task::none();
    app.project->settings.inherit_statuses = m.inherit;
    // Inheriting deletes the project's own statuses rather than setting them aside, and does so
    // before the write. Turning it off again brings nothing back: the project has no list of its
    // own until `SaveProjectStatus` starts one from the global statuses.
    if (m.inherit) app.project->settings.statuses.reset();
    (void)write_project(app);
    if (m.inherit) save_statuses_and_refresh(app);
    return Task::none();
}

// --- Global assignees ---

Task on(App& app, msg::OpenGlobalAssigneeModal m, const UpdateContext&) {
    app.global_assignee_dialog_open = true;
    if (!m.id) {
        reset_assignee_form(app.global_assignee_form);
        app.editing_global_assignee_id.reset();
    } else if (const Assignee* found = find_item(app.global_assignees, *m.id)) {
        load_assignee_form(app.global_assignee_form, *found);
        app.editing_global_assignee_id = std::move(m.id);
    }
    return Task::none();
}
Task on(App& app, msg::CloseGlobalAssigneeModal, const UpdateContext&) {
    close(app.global_assignee_dialog_open, app.editing_global_assignee_id);
    return Task::none();
}
Task on(App& app, msg::GlobalAssigneeNameChanged m, const UpdateContext&) {
    app.global_assignee_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::GlobalAssigneeInitialsChanged m, const UpdateContext&) {
    app.global_assignee_form.initials = std::move(m.initials);
    return Task::none();
}
Task on(App& app, msg::GlobalAssigneeAliasChanged m, const UpdateContext&) {
    app.global_assignee_form.alias = std::move(m.alias);
    return Task::none();
}
Task on(App& app, msg::GlobalAssigneeTypeSelected m, const UpdateContext&) {
    app.global_assignee_form.type = m.type;
    return Task::none();
}

Task on(App& app, msg::SaveGlobalAssignee, const UpdateContext&) {
    // Works on a copy, so trimming the name and setting `active` leave the dialog's form alone. A
    // name of nothing but white space writes nothing, yet the dialog still closes.
    AssigneeForm form = app.global_assignee_form;
    form.name = std::string(trim_unicode(form.name));
    if (!form.name.empty()) {
        if (!app.editing_global_assignee_id) {
            form.active = true;
            app.global_assignees.push_back(assignee_from_form(form));
        } else if (auto it = std::find_if(app.global_assignees.begin(), app.global_assignees.end(),
                                          [&app](const Assignee& a) {
                                              return a.id == *app.editing_global_assignee_id;
                                          });
                   it != app.global_assignees.end()) {
            // The dialog's messages do not set `active`, so it is taken from the assignee being
            // edited and a change of name cannot switch it.
            form.active = it->active;
            apply_assignee_form(*it, form);
        }
        write_globally(app, set_global_assignees, app.global_assignees);
    }
    close(app.global_assignee_dialog_open, app.editing_global_assignee_id);
    return Task::none();
}

Task on(App& app, msg::DeleteGlobalAssignee m, const UpdateContext&) {
    std::erase_if(app.global_assignees, [&m](const Assignee& a) { return a.id == m.id; });
    write_globally(app, set_global_assignees, app.global_assignees);
    // The assignee in the dialog may be the one just deleted; left open, a save would look for an
    // ID that is gone and change nothing.
    close(app.global_assignee_dialog_open, app.editing_global_assignee_id);
    return Task::none();
}

// --- Global labels ---

Task on(App& app, msg::OpenGlobalLabelModal m, const UpdateContext&) {
    app.global_label_dialog_open = true;
    if (!m.id) {
        app.global_label_form = new_label_form();
        app.editing_global_label_id.reset();
    } else if (const Label* found = find_item(app.global_labels, *m.id)) {
        app.global_label_form.name = found->name;
        app.global_label_form.colour = found->colour;
        app.editing_global_label_id = std::move(m.id);
    }
    return Task::none();
}
Task on(App& app, msg::CloseGlobalLabelModal, const UpdateContext&) {
    close(app.global_label_dialog_open, app.editing_global_label_id);
    return Task::none();
}
Task on(App& app, msg::GlobalLabelNameChanged m, const UpdateContext&) {
    app.global_label_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::GlobalLabelColourChanged m, const UpdateContext&) {
    app.global_label_form.colour = std::move(m.colour);
    return Task::none();
}

Task on(App& app, msg::SaveGlobalLabel, const UpdateContext&) {
    const std::string name(trim_unicode(app.global_label_form.name));
    if (!name.empty()) {
        std::string colour = app.global_label_form.colour;
        if (colour.empty()) colour = fallback_label_colour;
        if (!app.editing_global_label_id) {
            app.global_labels.push_back(Label{new_uuid_v4(), name, colour, std::nullopt});
        } else {
            // An edit assigns name and colour in place, so the label keeps its ID, its position
            // and its remaining field. An ID that is no longer listed changes nothing.
            for (Label& label : app.global_labels) {
                if (label.id != *app.editing_global_label_id) continue;
                label.name = name;
                label.colour = colour;
                break;
            }
        }
        write_globally(app, set_global_labels, app.global_labels);
    }
    close(app.global_label_dialog_open, app.editing_global_label_id);
    return Task::none();
}

Task on(App& app, msg::DeleteGlobalLabel m, const UpdateContext&) {
    std::erase_if(app.global_labels, [&m](const Label& l) { return l.id == m.id; });
    write_globally(app, set_global_labels, app.global_labels);
    if (drop_unknown_label_filters(app)) persist_view_filters(app);
    return Task::none();
}

// --- Statuses, global and the project's own ---

struct StatusDialog {
    // References into `App`, so the shared functions below change the global or the project's
    // dialog directly. Build one per call and do not keep it beyond the life of `App`.
    StatusForm& form;
    bool& open;
    std::optional<std::string>& editing;
};

StatusDialog global_status_dialog(App& app) {
    return {app.global_status_form, app.global_status_dialog_open, app.editing_global_status_id};
}
StatusDialog project_status_dialog(App& app) {
    return {app.status_form, app.status_dialog_open, app.editing_status_id};
}

// Without an ID the form starts blank; with one it is filled from the listed status. An ID missing
// from the list changes nothing, so the dialog stays as it was.
void open_status_dialog(StatusDialog dialog, std::vector<Status>& statuses,
                        std::optional<std::string> id) {
    if (!id) {
        dialog.form = StatusForm{};
        dialog.editing.reset();
        dialog.open = true;
    } else if (const Status* found = find_item(statuses, *id)) {
        dialog.form = load_status_form(*found);
        dialog.editing = std::move(id);
        dialog.open = true;
    }
}

// A refused id keeps the dialog open with the reason; a failed write says so in place of
// "Status saved".
Task finish_status_save(App& app, const UpdateContext& ctx, StatusDialog dialog,
                        const Result<void, StorageError>& written, std::string_view failure) {
    // By now the caller has changed the list in `App`, so the dialog closes after a failed write
    // as well: the edit is kept in memory while the toast gives the failure.
    if (!written) {
        notify(app, ctx, std::string(failure) + written.error().display(), ToastLevel::Error);
    } else {
        notify(app, ctx, "Status saved", ToastLevel::Success);
    }
    close(dialog.open, dialog.editing);
    return Task::none();
}

Task on(App& app, msg::OpenGlobalStatusModal m, const UpdateContext&) {
    open_status_dialog(global_status_dialog(app), app.global_statuses.statuses, std::move(m.id));
    return Task::none();
}
Task on(App& app, msg::CloseGlobalStatusModal, const UpdateContext&) {
    close(app.global_status_dialog_open, app.editing_global_status_id);
    return Task::none();
}
Task on(App& app, msg::GlobalStatusNameChanged m, const UpdateContext&) {
    app.global_status_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::GlobalStatusCompletedToggled m, const UpdateContext&) {
    app.global_status_form.is_completed = m.completed;
    return Task::none();
}
Task on(App& app, msg::GlobalStatusShowOnBoardToggled m, const UpdateContext&) {
    app.global_status_form.show_on_board = m.show;
    return Task::none();
}

Task on(App& app, msg::SaveGlobalStatus, const UpdateContext& ctx) {
    if (auto refusal = save_status(app.global_statuses.statuses, app.global_status_form,
                                   app.editing_global_status_id)) {
        notify(app, ctx, std::move(*refusal), ToastLevel::Error);
        return Task::none();
    }
    // The setter is called directly and its result kept, because `write_globally` would discard it
    // and the toast depends on it. The refresh runs either way, since the list in `App` has
    // changed.
    auto written = set_global_statuses(app.global_statuses);
    save_statuses_and_refresh(app);
    return finish_status_save(app, ctx, global_status_dialog(app), written,
                              "Failed to save statuses: ");
}

Task on(App& app, msg::DeleteGlobalStatus m, const UpdateContext&) {
    std::erase_if(app.global_statuses.statuses, [&m](const Status& s) { return s.id == m.id; });
    write_globally(app, set_global_statuses, app.global_statuses);
    return Task::none();
}

Task move_global(App& app, std::string_view id, StatusMove move) {
    // Writes only when `move_status` reports a change, so a move without effect costs no write.
    if (move_status(app.global_statuses.statuses, id, move))
        write_globally(app, set_global_statuses, app.global_statuses);
    return Task::none();
}
Task on(App& app, msg::MoveGlobalStatusUp m, const UpdateContext&) {
    return move_global(app, m.id, StatusMove::Up);
}
Task on(App& app, msg::MoveGlobalStatusDown m, const UpdateContext&) {
    return move_global(app, m.id, StatusMove::Down);
}

// A new status may be started before the project has a list of its own: saving starts one.
Task on(App& app, msg::OpenProjectStatusModal m, const UpdateContext&) {
    if (!app.project) return Task::none();
    // An empty list to search when the project has none: a new status opens the form as usual,
    // while an ID finds nothing and does not open the dialog. Both branches below name existing
    // vectors, so the list is passed by reference and not copied.
    std::vector<Status> none_yet;
    std::vector<Status>* own = own_statuses(app);
    open_status_dialog(project_status_dialog(app), own ? *own : none_yet, std::move(m.id));
    return Task::none();
}
Task on(App& app, msg::CloseProjectStatusModal, const UpdateContext&) {
    close(app.status_dialog_open, app.editing_status_id);
    return Task::none();
}
Task on(App& app, msg::ProjectStatusNameChanged m, const UpdateContext&) {
    app.status_form.name = std::move(m.name);
    return Task::none();
}
Task on(App& app, msg::ProjectStatusCompletedToggled m, const UpdateContext&) {
    app.status_form.is_completed = m.completed;
    return Task::none();
}
Task on(App& app, msg::ProjectStatusShowOnBoardToggled m, const UpdateContext&) {
    app.status_form.show_on_board = m.show;
    return Task::none();
}

Task on(App& app, msg::SaveProjectStatus, const UpdateContext& ctx) {
    if (!app.project) {
        close(app.status_dialog_open, app.editing_status_id);
        return Task::none();
    }
    std::optional<StatusConfig>& own = app.project->settings.statuses;
    // The edit is tried on a copy. A project without its own list starts from the global statuses,
    // so three global ones and a new one give it four of its own. A refusal returns before the
    // copy is put back, so it neither changes the project's list nor creates one.
    StatusConfig statuses = own.value_or(app.global_statuses);
    if (auto refusal = save_status(statuses.statuses, app.status_form, app.editing_status_id)) {
        notify(app, ctx, std::move(*refusal), ToastLevel::Error);
        return Task::none();
    }
    own = std::move(statuses);
    // `own` must be set by now, since `write_project` runs while the arguments are evaluated. Its
    // result is a temporary that lives until the call returns, long enough for the reference
    // parameter.
    return finish_status_save(app, ctx, project_status_dialog(app), write_project(app),
                              "Failed to save project: ");
}

Task on(App& app, msg::DeleteProjectStatus m, const UpdateContext&) {
    std::vector<Status>* own = own_statuses(app);
    if (!own) return Task::none();
    // Deleting the last one leaves an empty list rather than none, so the next `SaveProjectStatus`
    // builds on the empty list and does not start from the global statuses again.
    std::erase_if(*own, [&m](const Status& s) { return s.id == m.id; });
    (void)write_project(app);
    return Task::none();
}

Task move_own(App& app, std::string_view id, StatusMove move) {
    std::vector<Status>* own = own_statuses(app);
    // Unlike saving, a move does not start a list for a project that has none.
    if (own && move_status(*own, id, move)) (void)write_project(app);
    return Task::none();
}
Task on(App& app, msg::MoveProjectStatusUp m, const UpdateContext&) {
    return move_own(app, m.id, StatusMove::Up);
}
Task on(App& app, msg::MoveProjectStatusDown m, const UpdateContext&) {
    return move_own(app, m.id, StatusMove::Down);
}

}  // namespace

std::optional<Task> area(AreaTag<msg::global_settings::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    // The overload of `on` is picked by the message's type, and the message is moved into it, so
    // handlers can take over its strings without copying.
    return apply_arms<msg::global_settings::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
