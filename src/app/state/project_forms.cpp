#include "app/state/project_forms.hpp"

#include "models/text_helpers.hpp"

namespace varnolith {

void reset_project_modal(ProjectModalState& form) { form = ProjectModalState{}; }

bool can_create_project(const ProjectModalState& form) {
    return !trim_unicode(form.name).empty() && form.folder.has_value() && !form.folder_has_project;
}

}  // namespace varnolith
