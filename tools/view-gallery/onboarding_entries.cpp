/*
 * Builds the gallery pictures of the new-project dialog and the onboarding wizard. Each entry
 * holds a name, a size of 1200 by 800 and a closure that puts one piece of dialog state into a
 * fresh App and renders the whole app view from it. The dialog state is captured when the list is
 * built, while the App is made only when the closure runs.
 */
#include <string>
#include <utility>
#include <vector>

#include "app/state/app.hpp"
#include "gallery.hpp"
#include "views/shell/app_view.hpp"

namespace varnolith::gallery {
namespace {

// App does not copy, so each picture builds its own from the dialog's state.
Entry new_project(std::string name, ProjectModalState form) {
    return {std::move(name), {1200, 800}, [form = std::move(form)] {
                App app;
                app.new_project_open = true;
                app.project_modal = form;
                return app_view(app, today, now);
            }};
}

Entry wizard_at(std::string name, WizardState wizard) {
    return {std::move(name), {1200, 800}, [wizard] {
                App app;
                app.onboarding_wizard = wizard;
                return app_view(app, today, now);
            }};
}

}  // namespace

Entries onboarding_entries() {
    ProjectModalState filled;
    filled.name = "Acme Storefront";
    filled.id_prefix = "ACM";
    filled.default_view = ViewMode::Board;
    filled.folder = "/home/dev/projects/clients/acme/storefront-web";
    filled.folder_is_git_repo = true;
    filled.add_to_gitignore = true;

    ProjectModalState errors;
    // Three spaces, not an empty string, so this form differs from the one in new-project-empty.
    errors.name = "   ";
    errors.id_prefix = "A/B";
    errors.folder = "/home/dev/shop";
    errors.folder_has_project = true;

    Entries entries{
        new_project("new-project-empty", {}),
        new_project("new-project-filled", filled),
        new_project("new-project-errors", errors),
    };
    // The last step is included. std::to_string promotes the 8-bit step to int, so step 1 gives
    // "wizard-step-1" and not a control character.
    for (std::uint8_t step = 1; step <= wizard_last_step; ++step)
        entries.push_back(wizard_at("wizard-step-" + std::to_string(step), {.step = step}));
    entries.push_back(
        wizard_at("wizard-step-3-days", {.step = 3, .archive_mode = ArchiveMode::AutoAfterDays}));
    entries.push_back(wizard_at("wizard-step-2-no", {.step = 2, .use_default_assignees = false}));
    return entries;
}

}  // namespace varnolith::gallery
