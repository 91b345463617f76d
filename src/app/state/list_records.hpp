#pragma once

// Records of the assignee, label and sprint lists built from their dialogs' forms, with the ids
// and aliases derived from what was typed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/settings_forms.hpp"
#include "models/project/project_lists.hpp"

namespace varnolith {

// The trimmed alias unless blank, else the trimmed name lower-cased with spaces as "-".
std::string assignee_alias(const AssigneeForm& form);
// A new assignee with a fresh version-4 UUID; the name as typed, initials as its avatar.
Assignee assignee_from_form(const AssigneeForm& form);
// Name, type, initials, alias and active from the form; the id stays.
void apply_assignee_form(Assignee& assignee, const AssigneeForm& form);

// The name lower-cased, spaces as "-", keeping only letters, digits and "-".
std::string label_id_from_name(std::string_view name);
// Name and colour as typed, the description when not empty.
Label label_from_form(const LabelForm& form, std::string id);
// Why a new label may not take `id`: it is empty or another label has it. None when it may.
std::optional<std::string> new_label_id_refusal(const std::vector<Label>& labels,
                                                std::string_view id);

// "sprint-{n}" with n one above the largest number of the ids "sprint-{number}" ("+" allowed
// before the number), 1 when none; past the largest number there is, the first unused one.
std::string next_sprint_id(const std::vector<Sprint>& sprints);

}  // namespace varnolith
