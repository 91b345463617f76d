/*
 * Turns the messages about choosing, loading and registering projects into changes of App and
 * follow-up tasks. A handler that starts a load sets project_loading and returns a task;
 * ProjectLoaded clears the flag, and install_project moves the result into App. The app data is
 * then read again, so AppDataLoaded runs both with and without an open project and must cope with
 * either. The known-projects list can be replaced by such a reload at any time, which is why the
 * current index is looked up again by folder.
 */
#include <iostream>

#include "app/message/files.hpp"
#include "app/message/notes.hpp"
#include "app/message/project_opening.hpp"
#include "app/state/app.hpp"
#include "app/state/header_menus.hpp"
#include "app/state/note_state.hpp"
#include "app/state/view_resets.hpp"
#include "app/tasks/knowledge_tasks.hpp"
#include "app/tasks/project_tasks.hpp"
#include "app/tasks/task_support.hpp"
#include "app/tasks/terminal_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "app/update/dashboard_load.hpp"
#include "app/update/inherited_lists.hpp"
#include "app/update/knowledge_reload.hpp"
#include "app/update/project_file.hpp"
#include "app/update/view_filter_store.hpp"
#include "storage/app_data_store.hpp"
#include "storage/layout.hpp"
#include "storage/project_config.hpp"
#include "storage/terminals_store.hpp"

namespace varnolith::update {
namespace {

void close_every_menu(App& app) {
    close_header_menus(app);
    app.channel_menu_open = false;
}

// The open project's place in the known-projects list follows its folder, so dialogs and the
// watcher never name another project after the list was reloaded.
void sync_current_project_index(App& app) {
    // Without an open project the index is left as it was. With one, the index becomes empty when
    // no listed project has that folder.
    if (!app.project_path) return;
    app.current_project_index = find_project_index(app.projects, *app.project_path);
}

bool checklist_finished(const GettingStartedState& s) {
    return s.created_project && s.created_task && s.visited_board && s.visited_settings;
}

// Overwrites the app-wide settings with the stored ones; the open project's items are not touched.
// The list has to be replaced before the index is looked up, or the index would count positions in
// the old list.
void apply_app_data(App& app, const AppDataFile& file) {
    app.projects = file.projects;
    sync_current_project_index(app);
    clear_saved_terminal_lists(app.projects);
    app.theme = file.theme;
    app.text_size = file.text_size;
    app.item_terminology = file.item_terminology;
    app.global_assignees = file.global_assignees;
    app.global_labels = file.global_labels;
    app.global_statuses = file.global_statuses;
    app.split_screen_enabled = file.split_screen_enabled;
    app.onboarding = file.onboarding;
    app.user_name = file.user_name;
    app.user_email = file.user_email;
    // With the wizard completed, the checklist is copied in only while it is neither finished nor
    // dismissed: three of four steps done and not dismissed shows it, while all four done leaves
    // app.getting_started as it was. Without a completed wizard, a fresh one starts only when no
    // project is known.
    if (app.onboarding.wizard_completed) {
        const GettingStartedState& checklist = app.onboarding.getting_started;
        if (!checklist_finished(checklist) && !checklist.dismissed) app.getting_started = checklist;
    } else if (app.projects.empty()) {
        app.onboarding_wizard = WizardState{};
    }
}

Task on(App& app, msg::AppDataLoaded m, const UpdateContext& ctx) {
    // A failed read returns before anything is assigned, so the lists and settings already in
    // memory stay in use.
    if (!m.result) {
        notify(app, ctx, "Failed to load app data: " + m.result.error(), ToastLevel::Error);
        return Task::none();
    }
    const AppDataFile& file = **m.result;
    // Reopening is considered only when no project is open. This message also follows every
    // successful load and registration, and reopening then would replace the project the user is
    // working in.
    const std::optional<std::filesystem::path> reopen =
        app.project ? std::nullopt : file.last_opened_project;
    apply_app_data(app, file);

    Task templates = tasks::load_agent_templates();
    // A remembered folder that no longer holds a project is passed over without a notice, and only
    // the templates are loaded.
    if (!reopen || !is_project_folder(*reopen)) return templates;

    app.project_loading = true;
    // Read and cleared by install_project: a project reopened this way does not move the user off
    // the current view.
    app.keep_view_on_load = true;
    std::vector<Task> tasks;
    tasks.push_back(std::move(templates));
    tasks.push_back(tasks::new_project_task(*reopen, ctx.clock.now()));
    std::vector<Task> summaries = start_dashboard_load(app);
    for (Task& t : summaries) tasks.push_back(std::move(t));
    return Task::batch(std::move(tasks));
}

// Makes the loaded project the open one. The lists are moved out of data, so the caller must not
// read them afterwards; the path is copied and stays usable. Everything that belonged to the
// previous project is reset or replaced here, and a new per-project field of App needs the same
// treatment.
void install_project(App& app, ProjectData& data) {
    app.project_path = data.path;
    sync_current_project_index(app);  // none until a reload lists a project opened from a folder
    reset_files_view(app);
    reset_notes_view(app);

    // This refers into data.project, so every use of it has to come before data.project is moved
    // into App further down.
    const ProjectSettings& settings = data.project.settings;
    // The set holds the keys of expanded groups, so leaving it empty shows them collapsed. With
    // the setting on, epics E1 and E2 and an issue that names E9 give the keys E1, E2, E9 and the
    // empty key.
    app.expanded_list_groups.clear();
    if (settings.epics_expanded_by_default) {
        for (const Epic& epic : data.epics) app.expanded_list_groups.insert(epic.id);
        // Also the groups of epic ids that name no epic.
        for (const Issue& issue : data.issues)
            if (issue.relationships.epic_id)
                app.expanded_list_groups.insert(*issue.relationships.epic_id);
        app.expanded_list_groups.insert("");
    }
    // The flag counts for one load and is then spent. Without it, only the Dashboard gives way to
    // the project's default view; a user on another view stays there.
    if (app.keep_view_on_load) {
        app.keep_view_on_load = false;
    } else if (app.active_view == ActiveView::Dashboard) {
        app.active_view = active_view_from_view_mode(settings.default_view_mode);
    }
    app.completion_filter = settings.saved_completion_filter;
    app.group_by = settings.saved_group_by;
    app.label_filters = settings.saved_label_filters;
    app.type_filters = settings.saved_type_filters;
    app.sort_criteria = settings.saved_sorts;
    // These hold IDs of the previous project and have no saved counterpart in the settings, so
    // they start empty.
    app.sprint_filters.clear();
    app.epic_filters.clear();
    app.recent_items.clear();
    app.general_settings_form.reset();  // it held the previous project's name and prefix

    app.project = std::move(data.project);
    app.channels = std::move(data.channels);
    app.flows = std::move(data.flows);
    app.epics = std::move(data.epics);
    app.issues = std::move(data.issues);
    app.bugs = std::move(data.bugs);
    app.assignees = std::move(data.assignees);
    app.labels = std::move(data.labels);
    app.sprints = std::move(data.sprints);
    app.invalid_files = std::move(data.invalid_files);
    if (!app.invalid_files.empty()) {
        app.invalid_files_open = true;
        reset_invalid_file_editor(app.invalid_file_editor);
    }
    // Both calls work on App alone, so they must follow the moves above; earlier they would see
    // the previous project's labels and statuses.
    save_statuses_and_refresh(app);
    drop_unknown_label_filters(app);
}

// The view is in the main pane or, with the split screen on, in the second.
bool shows_view(const App& app, ActiveView view) {
    return app.active_view == view || (app.split_screen_enabled && app.split_view == view);
}

// Load errors that mean the project's files are gone rather than broken.
bool names_missing_files(const std::string& error) {
    // One hint anywhere in the text is enough: "project.yaml not found" matches the first,
    // "permission denied" matches none. The comparison is case-sensitive, so the hints have to
    // follow the wording of the load errors.
    for (const char* hint : {"not found", "No such file", "does not exist"})
        if (error.find(hint) != std::string::npos) return true;
    return false;
}

// The dialog names the known project whose load failed, found by its folder: the index may have
// moved to the open project since the load started.
void report_load_failure(App& app, const UpdateContext& ctx, const std::filesystem::path& folder,
                         const std::string& error) {
    // Errors of other kinds become a toast. The dialog is kept for missing files because it leads
    // to RemoveMissingProject, which takes the project off the list.
    if (!names_missing_files(error)) {
        notify(app, ctx, error, ToastLevel::Error);
        return;
    }
    // A folder that is not in the list gives the name "Unknown" and an empty path. The entry
    // pointer is good only while app.projects is unchanged, so it is used at once and not kept.
    const std::optional<std::size_t> index = find_project_index(app.projects, folder);
    const ProjectEntry* entry = index ? &app.projects[*index] : nullptr;
    project_not_found_dialog(app.project_not_found, entry ? entry->name : "Unknown",
                             entry ? display_path(entry->path) : std::string());
}

Task on(App& app, msg::ProjectLoaded m, const UpdateContext& ctx) {
    // Cleared before the result is looked at, so a failed load ends the loading state too. A
    // project that was open before the failure stays open.
    app.project_loading = false;
    if (!m.result) {
        report_load_failure(app, ctx, m.path, m.result.error());
        return Task::none();
    }
    ProjectData& data = **m.result;
    install_project(app, data);
    // Filled by install_project, so it may be read only after that call.
    const std::filesystem::path& project = *app.project_path;
    std::vector<Task> tasks;
    tasks.push_back(tasks::save_last_opened_project_task(project.string()));
    tasks.push_back(tasks::load_app_data_task());
    tasks.push_back(reload_knowledge_packs(app));
    // install_project has reset the files and notes views. One that is on screen, in either pane,
    // needs its content requested again; a hidden one is left without a request.
    if (shows_view(app, ActiveView::Files))
        tasks.push_back(ctx.redispatch(app, msg::LoadFileTree{}));
    tasks.push_back(tasks::load_terminals(project));
    if (shows_view(app, ActiveView::Notes)) tasks.push_back(tasks::ready_task(msg::LoadNotes{}));
    return Task::batch(std::move(tasks));
}

Task on(App& app, msg::ThemeSelected m, const UpdateContext&) {
    app.theme = m.mode;
    (void)set_app_theme(m.mode);  // the theme still changes for this run
    return Task::none();
}

Task on(App& app, msg::ViewShortcut m, const UpdateContext&) {
    app.view_shortcut = m.index;
    return Task::none();
}

Task on(App& app, msg::OpenRecentProject m, const UpdateContext& ctx) {
    close_every_menu(app);
    // The menus close even when the index is out of range. The check is needed because the list
    // may have become shorter since the menu was drawn.
    if (m.index >= app.projects.size()) return Task::none();
    // Set ahead of the load; install_project looks the index up again by folder when the data
    // arrives, as the list may have changed by then.
    app.current_project_index = m.index;
    app.project_loading = true;
    return tasks::load_project_task(app.projects[m.index].path, ctx.clock.now());
}

Task on(App& app, msg::ShowNewProjectDialog, const UpdateContext&) {
    close_every_menu(app);
    app.new_project_open = true;
    reset_project_modal(app.project_modal, app.onboarding);
    return Task::none();
}

Task on(App&, msg::OpenExistingProject, const UpdateContext&) {
    return tasks::pick_project_folder_task();
}

Task on(App& app, msg::ExistingFolderPicked m, const UpdateContext& ctx) {
    // Without a folder nothing changes, not even project_loading, so the app does not wait for a
    // load that never starts.
    if (!m.folder) return Task::none();
    // Has to come before project_loading is set and before the path is moved into the task: a
    // refused folder leaves the state as it was.
    if (!is_project_folder(*m.folder)) {
        notify(app, ctx,
               "No Varnolith project found in selected folder. Use 'Create New Project' to set one "
               "up.",
               ToastLevel::Error);
        return Task::none();
    }
    app.project_loading = true;
    app.last_error.reset();
    return tasks::open_project_task(std::move(*m.folder), ctx.clock.now());
}

Task on(App& app, msg::OpenProjectPath m, const UpdateContext& ctx) {
    if (!m.path) return Task::none();
    app.project_loading = true;
    return tasks::new_project_task(std::move(*m.path), ctx.clock.now());
}

Task on(App& app, msg::ProjectRegistered m, const UpdateContext& ctx) {
    // The new project is in the stored list but not yet in app.projects; AppDataLoaded brings it
    // in and finds the open project's index.
    if (!m.error) return tasks::load_app_data_task();
    notify(app, ctx, "Failed to register project: " + *m.error, ToastLevel::Error);
    return Task::none();
}

Task on(App&, msg::LastOpenedSaved m, const UpdateContext&) {
    // Goes to the error stream instead of a toast, since the project is open and usable without
    // it.
    if (m.error) std::cerr << "Failed to save last opened project: " << *m.error << '\n';
    return Task::none();
}

Task on(App&, msg::ItemClicked m, const UpdateContext&) {
    std::cout << "Item clicked: " << m.id << '\n';
    return Task::none();
}

Task on(App& app, msg::SortPreferenceChanged m, const UpdateContext& ctx) {
    // Both are needed: the project holds the setting, and the path tells where to write it.
    if (!app.project || !app.project_path) return Task::none();
    // Changed in memory before the write, so the chosen order holds for this run even when saving
    // fails.
    app.project->settings.backlog_sort_by = m.sort_by;
    auto saved = save_project_file(app, data_folder(*app.project_path));
    if (!saved)
        notify(app, ctx, "Failed to save sort preference: " + saved.error().display(),
               ToastLevel::Error);
    return Task::none();
}

}  // namespace

// The overload of on is picked by the message's type, so each handler takes the same three
// parameters even where it leaves some unnamed. A new message of this area needs its overload
// above this function. The handler receives the message by move, so it must not be read after it
// was handled.
std::optional<Task> area(AreaTag<msg::project_opening::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::project_opening::Any>(
        message, [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
