/*
 * Prepares the New Project form and decides when it can be submitted. A reset comes first; once a
 * folder is picked and folder_is_git_repo is set, follow_picked_folder copies that flag unless the
 * wizard left an answer. can_create_project tests the same prefix that creation_prefix returns.
 */
#include "app/state/project_forms.hpp"

#include "models/project/app_data.hpp"
#include "models/text_helpers.hpp"
#include "storage/paths.hpp"

namespace varnolith {

void reset_project_modal(ProjectModalState& form, const OnboardingData& onboarding) {
    form = ProjectModalState{};
    if (onboarding.wizard_responses)
        form.add_to_gitignore = onboarding.wizard_responses->use_gitignore;
}

void follow_picked_folder(ProjectModalState& form, const OnboardingData& onboarding) {
    if (!onboarding.wizard_responses) form.add_to_gitignore = form.folder_is_git_repo;
}

std::string creation_prefix(const ProjectModalState& form) {
    return form.id_prefix.empty() ? suggest_id_prefix(form.name) : form.id_prefix;
}

bool creation_prefix_is_usable(const ProjectModalState& form) {
    // A sample ID stands in for the real ones: the prefix "ab" is tested as "AB-1".
    return is_plain_component(to_upper_unicode(creation_prefix(form)) + "-1");
}

bool can_create_project(const ProjectModalState& form) {
    return !trim_unicode(form.name).empty() && form.folder.has_value() &&
           !form.folder_has_project && creation_prefix_is_usable(form);
}

}  // namespace varnolith
