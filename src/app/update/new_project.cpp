/*
 * Runs the new project dialog. Its fields collect in `app.project_modal`, and CreateProject turns
 * them into a task once can_create_project agrees. Picking a folder also looks on disk for a git
 * repository and an existing project, and the form keeps those answers as they were at that
 * moment. The form is reset when the dialog opens, not when it closes.
 */
#include <system_error>

#include "app/message/new_project.hpp"
#include "app/state/app.hpp"
#include "app/tasks/new_project_tasks.hpp"
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"
#include "models/text_helpers.hpp"
#include "storage/layout.hpp"

namespace varnolith::update {
namespace {

Task on(App& app, msg::OpenNewProjectForm, const UpdateContext&) {
    app.new_project_open = true;
    reset_project_modal(app.project_modal, app.onboarding);
    return Task::none();
}

Task on(App& app, msg::CloseNewProjectDialog, const UpdateContext&) {
    app.new_project_open = false;
    return Task::none();
}

// The prefix follows the name while it still equals the name's suggestion or is empty.
Task on(App& app, msg::NewProjectNameChanged m, const UpdateContext&) {
    ProjectModalState& form = app.project_modal;
    // Compared before the name changes, because the old suggestion can only be worked out from the
    // old name. A prefix typed by hand that differs from it is kept.
    const bool following = form.id_prefix == suggest_id_prefix(form.name);
    form.name = std::move(m.text);
    if (following || form.id_prefix.empty()) form.id_prefix = suggest_id_prefix(form.name);
    return Task::none();
}

Task on(App& app, msg::NewProjectPrefixChanged m, const UpdateContext&) {
    // A prefix typed here that equals the current suggestion counts as following the name again.
    app.project_modal.id_prefix = to_upper_unicode(m.text);
    return Task::none();
}

Task on(App& app, msg::NewProjectDefaultViewSelected m, const UpdateContext&) {
    app.project_modal.default_view = m.view;
    return Task::none();
}

Task on(App&, msg::ChooseNewProjectFolder, const UpdateContext&) {
    return tasks::pick_new_project_folder_task();
}

Task on(App& app, msg::NewProjectFolderPicked m, const UpdateContext&) {
    ProjectModalState& form = app.project_modal;
    form.folder = std::move(m.folder);
    // An answer without a folder also clears what was found out about the one picked before.
    if (!form.folder) {
        form.folder_is_git_repo = false;
        follow_picked_folder(form, app.onboarding);
        form.folder_has_project = false;
        return Task::none();
    }
    // With an error code, status reports a failed lookup instead of throwing. Its result is tested
    // for existence only, so a `.git` that is a plain file counts as well as a directory.
    std::error_code ec;
    form.folder_is_git_repo =
        std::filesystem::exists(std::filesystem::status(*form.folder / ".git", ec));
    follow_picked_folder(form, app.onboarding);
    form.folder_has_project = is_project_folder(*form.folder);
    return Task::none();
}

Task on(App& app, msg::NewProjectGitignoreToggled m, const UpdateContext&) {
    app.project_modal.add_to_gitignore = m.checked;
    return Task::none();
}

Task on(App& app, msg::CreateProject, const UpdateContext&) {
    const ProjectModalState& form = app.project_modal;
    // The folder is dereferenced below without another test, so this check has to cover it.
    if (!can_create_project(form)) return Task::none();
    // The dialog closes and loading is marked before the task has run, and an earlier error is
    // dropped so that it does not seem to belong to this attempt.
    app.new_project_open = false;
    app.project_loading = true;
    app.last_error.reset();
    return tasks::create_project_with_setup_task(ProjectSetup{
        .folder = *form.folder,
        .name = form.name,
        .prefix = creation_prefix(form),
        // Only a git repository gets the line, whatever the box says.
        .add_to_gitignore = form.folder_is_git_repo && form.add_to_gitignore,
        .archive_mode = form.archive_mode,
        .archive_days = form.archive_days,
        .default_view = form.default_view,
    });
}

}  // namespace

std::optional<Task> area(AreaTag<msg::new_project::Any>, App& app, Message& message,
                         const UpdateContext& ctx) {
    return apply_arms<msg::new_project::Any>(message,
                                             [&](auto&& m) { return on(app, std::move(m), ctx); });
}

}  // namespace varnolith::update
