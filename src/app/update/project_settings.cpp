/*
 * Applies the settings of the open project and takes projects off the known list. Name and prefix
 * are edited in general_settings_form and reach app.project and project.yaml only through their
 * save messages, while the other settings go straight through save_setting. Removing a project,
 * deleting its data and dropping a missing one all end in forget_project, which updates the stored
 * list before it empties the workspace. Removal and deletion first open a dialog that holds the
 * message to send once the user agrees.
 */
#include <iostream>
#include <memory>
#include <system_error>

#include "app/message/notifications.hpp"
#include "app/message/project_settings.hpp"
#include "app/state/app.hpp"
#include "app/tasks/new_project_tasks.hpp"
#include "app/tasks/project_tasks.hpp"
#include "app/tasks/task_support.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/editor_marks.hpp"
#include "app/update/project_file.hpp"
#include "models/enum_display.hpp"
#include "models/text_helpers.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"

namespace varnolith::update {
namespace {

// The open project's entry in the known projects, found by its folder.
std::optional<std::size_t> open_entry(const App& app) {
    // The index is good only until app.projects is replaced, so handlers look it up each time
    // instead of keeping it. It is empty when no project is open or when the open one is not
    // listed.
    if (!app.project || !app.project_path) return std::nullopt;
    return find_project_index(app.projects, *app.project_path);
}

void fail(App& app, const UpdateContext& ctx, std::string_view action, const std::string& error) {
    notify(app, ctx, std::string(action) + ": " + error, ToastLevel::Error);
}

// Needs an open project, as app.project is read without a check. It shows the values as stored,
// such as the trimmed name or the upper-case prefix. Both fields are filled, so an unsaved edit in
// the other one is replaced as well.
void refill_general_form(App& app) {
    app.general_settings_form =
        load_general_settings_form(app.project->project.name, app.project->project.prefix);
}

// The workspace without a project; the known projects and global settings are read again.
Task close_project(App& app) {
    // The project and its path have to go together, because some handlers test only one of them to
    // learn whether a project is open.
    app.project.reset();
    app.project_path.reset();
    app.current_project_index.reset();
    app.epics.clear();
    app.issues.clear();
    app.bugs.clear();
    app.assignees.clear();
    app.labels.clear();
    app.general_settings_form.reset();
    // The next project opens on its own view, not on the settings of this one.
    app.settings_open = false;
    // Nothing may point into the project that is gone.
    discard_item_editor(app);
    app.drag.reset();
    app.recent_items.clear();
    return tasks::load_app_data_task();
}

// Sets one project setting and saves project.yaml, saying how it went.
template <class Change>
Task save_setting(App& app, const UpdateContext& ctx, Change change, std::string success) {
    // An open project that is not in the known list is left unchanged, without a notice.
    if (!open_entry(app)) return Task::none();
    // The callback runs before this function returns, so callers may let it capture their message
    // by reference. The new value stays in memory even when the write below fails.
    change(app.project->settings);
    if (auto saved = save_project_file(app, data_folder(*app.project_path)); !saved)
        fail(app, ctx, "Failed to save setting", saved.error().display());
    else
        notify(app, ctx, std::move(success), ToastLevel::Success);
    return Task::none();
}

// Drops the project from the known projects, then closes it with the notice, if any.
Task forget_project(App& app, const UpdateContext& ctx, const std::filesystem::path& path,
                    bool clear_last_opened, std::optional<std::string> notice) {
    // Comes first, so that a failure here leaves the project open and listed.
    if (auto removed = remove_recent_project(path); !removed) {
        fail(app, ctx, "Failed to remove project", removed.error().display());
        return Task::none();
    }
    // Has to precede the reload that close_project returns. With no project open, AppDataLoaded
    // reopens the last opened one, so a removed project whose folder still exists would come
    // straight back.
    if (clear_last_opened) (void)set_last_opened_project(std::nullopt);
    // The path parameter may refer to app.project_path, which this call resets, so it must not be
    // read from here on.
    Task reload = close_project(app);
    if (notice) notify(app, ctx, std::move(*notice), ToastLevel::Success);
    return reload;
}

Task on(App&, msg::ItemMenuClicked m, const UpdateContext&) {
    std::cout << "Item menu clicked: " << m.id << '\n';
    return Task::none();
}

Task on(App& app, msg::ToggleListGroupCollapsed m, const UpdateContext&) {
    // erase returns how many keys it removed: 1 means the group was expanded and is now collapsed,
    // 0 means it was collapsed and its key is added.
    if (!app.expanded_list_groups.erase(m.key)) app.expanded_list_groups.insert(std::move(m.key));
    return Task::none();
}

Task on(App& app, msg::ProjectNameEdited m, const UpdateContext&) {
    if (!app.general_settings_form) return Task::none();
    set_general_project_name(*app.general_settings_form, std::move(m.text),
                             app.project ? app.project->project.name : std::string());
    return Task::none();
}

Task on(App& app, msg::SaveProjectName, const UpdateContext& ctx) {
    const auto entry = open_entry(app);
    if (!app.general_settings_form || !app.general_settings_form->name_changed || !entry)
        return Task::none();
    // "  Roadmap " is saved as "Roadmap". A name of blanks alone is ignored and stays in the form.
    const std::string name(trim_unicode(app.general_settings_form->name));
    if (name.empty()) return Task::none();
    // The name is kept twice, in the project and in its list entry, and both are set before either
    // is written. The entry index is still right because nothing in between changes the list.
    app.project->project.name = name;
    app.projects[*entry].name = name;
    if (auto saved = save_project_file(app, data_folder(*app.project_path)); !saved) {
        fail(app, ctx, "Failed to save project", saved.error().display());
        return Task::none();
    }
    // By now project.yaml has the new name. If the list cannot be written, the form is not
    // refilled and still counts as changed, so saving again repeats both writes.
    if (auto listed = set_recent_projects(app.projects); !listed) {
        fail(app, ctx, "Failed to update project list", listed.error().display());
        return Task::none();
    }
    refill_general_form(app);
    notify(app, ctx, "Project renamed successfully", ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::ProjectPrefixEdited m, const UpdateContext&) {
    if (!app.general_settings_form) return Task::none();
    set_general_id_prefix(*app.general_settings_form, m.text,
                          app.project ? app.project->project.prefix : std::string());
    return Task::none();
}

Task on(App& app, msg::SaveProjectPrefix, const UpdateContext& ctx) {
    // The list entry is only a condition here: the prefix is stored in the project alone, so there
    // is no second copy to update as there is for the name.
    if (!app.general_settings_form || !app.general_settings_form->prefix_changed ||
        !open_entry(app))
        return Task::none();
    // Trimmed before it is upper-cased: " ab " becomes "AB" and is then checked as "AB-1".
    const std::string prefix = to_upper_unicode(trim_unicode(app.general_settings_form->prefix));
    if (prefix.empty()) return Task::none();
    // Item files are named by their IDs: a prefix that cannot start a file name is refused.
    if (auto plain = check_plain_component(prefix + "-1", "item id"); !plain) {
        fail(app, ctx, "Failed to save project", plain.error().display());
        return Task::none();
    }
    // Set only after the check passed. Existing items are not touched here and keep their IDs.
    app.project->project.prefix = prefix;
    if (auto saved = save_project_file(app, data_folder(*app.project_path)); !saved) {
        fail(app, ctx, "Failed to save project", saved.error().display());
        return Task::none();
    }
    refill_general_form(app);
    notify(app, ctx, "ID prefix changed to " + prefix, ToastLevel::Success);
    return Task::none();
}

Task on(App& app, msg::RemoveProjectRequested, const UpdateContext&) {
    if (!app.project) return Task::none();
    show_confirm_dialog(app.confirm_dialog, "Remove Project",
                        "Remove \"" + app.project->project.name +
                            "\" from Varnolith?\n\nThe project data will remain on disk.",
                        std::make_shared<const Message>(msg::RemoveProjectConfirmed{}));
    return Task::none();
}

Task on(App& app, msg::RemoveProjectConfirmed, const UpdateContext& ctx) {
    // Tested again because the project may have been closed while the dialog was open.
    if (!app.project_path) return Task::none();
    return forget_project(app, ctx, *app.project_path, true, std::nullopt);
}

Task on(App& app, msg::DeleteProjectDataRequested, const UpdateContext&) {
    if (!app.project) return Task::none();
    show_delete_project_data_dialog(
        app.confirm_dialog,
        "This will permanently delete all data for \"" + app.project->project.name +
            "\".\n\nType DELETE to confirm.",
        std::make_shared<const Message>(msg::DeleteProjectDataConfirmed{}));
    return Task::none();
}

Task on(App& app, msg::DeleteProjectDataConfirmed, const UpdateContext& ctx) {
    if (!app.project_path) return Task::none();
    // Only the data folder is deleted, not the whole project folder. With the error code passed
    // in, a file system error is reported through ec instead of being thrown.
    const auto data = data_folder(*app.project_path);
    std::error_code ec;
    // A link in its place is removed itself: remove_all never follows one. A folder already
    // gone is no failure.
    std::filesystem::remove_all(data, ec);
    // Some files may already be gone when this fails. The project stays open and listed, so the
    // deletion can be requested again.
    if (ec) {
        fail(app, ctx, "Failed to delete project data", ec.message());
        return Task::none();
    }
    // Follows the deletion, because forget_project resets the path the data folder was found by,
    // and a project with data left on disk should not vanish from the list.
    return forget_project(app, ctx, *app.project_path, true, "Project deleted successfully");
}

Task on(App& app, msg::OpenProjectFolder, const UpdateContext&) {
    if (!open_entry(app)) return Task::none();
    return tasks::open_folder_task(*app.project_path);
}

Task on(App& app, msg::AddHiddenFolderToGitignore, const UpdateContext&) {
    if (!app.project_path) return Task::none();
    return tasks::ensure_gitignore_entry_task(*app.project_path);
}

Task on(App& app, msg::GitignoreUpdated m, const UpdateContext& ctx) {
    if (m.error) {
        notify(app, ctx, "Failed to update .gitignore: " + *m.error, ToastLevel::Error);
        return Task::none();
    }
    return tasks::ready_task(
        msg::ShowToast{"Added .varnolith/ to .gitignore", ToastLevel::Success});
}

// The groups on screen do not change at once: install_project reads this setting when the project
// is loaded the next time.
Task on(App& app, msg::SetEpicsExpandedByDefault m, const UpdateContext& ctx) {
    return save_setting(
        app, ctx, [&](ProjectSettings& s) { s.epics_expanded_by_default = m.expanded; },
        m.expanded ? "Epics will be expanded by default" : "Epics will be collapsed by default");
}

// The current view stays. The setting counts at a later load that finds the Dashboard active and
// was not told to keep the view.
Task on(App& app, msg::SetDefaultView m, const UpdateContext& ctx) {
    return save_setting(
        app, ctx, [&](ProjectSettings& s) { s.default_view_mode = m.mode; },
        "Default view set to " + std::string(fmt_view_mode(m.mode)));
}

Task on(App& app, msg::SetShowCompletedDays m, const UpdateContext& ctx) {
    return save_setting(
        app, ctx, [&](ProjectSettings& s) { s.show_completed_days = m.days; },
        "Showing completed items from last " + std::to_string(m.days) + " days");
}

Task on(App& app, msg::CloseProjectNotFoundDialog, const UpdateContext&) {
    close_project_not_found_dialog(app.project_not_found);
    return Task::none();
}

Task on(App& app, msg::RemoveMissingProject, const UpdateContext& ctx) {
    // Copied before the dialog is closed, because closing may clear the path it holds.
    const auto path = app.project_not_found.path;
    close_project_not_found_dialog(app.project_not_found);
    if (!path) return Task::none();
    // The last opened project stays: it may be another one.
    return forget_project(app, ctx, *path, false, "Project removed from list");
}

}  // namespace

// Hands each message of this area to the overload of on for its type.
std::optional<Task> area(AreaTag<msg::project_settings::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::project_settings::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
