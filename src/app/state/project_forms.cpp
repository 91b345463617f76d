#include "app/state/project_forms.hpp"

#include "models/text_helpers.hpp"

namespace varnolith {

namespace {
constexpr std::string_view fallback_id_prefix = "PQ";
}  // namespace

void reset_project_modal(ProjectModalState& form) { form = ProjectModalState{}; }

std::string suggest_id_prefix(std::string_view name) {
    std::string prefix = to_upper_unicode(letters_prefix(name, 3));
    if (prefix.size() < 2) return std::string{fallback_id_prefix};
    return prefix;
}

bool can_create_project(const ProjectModalState& form) {
    return !trim_unicode(form.name).empty() && form.folder.has_value() && !form.folder_has_project;
}

}  // namespace varnolith
