#pragma once

// The forms of the settings dialogs: assignees, labels, sprints, statuses and the project's
// General tab, with the tabs and scopes of the settings page.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"

namespace varnolith {

enum class SettingsScope : std::uint8_t { Global, Project };

// The global page offers the first four tabs, the project page all six.
enum class SettingsTab : std::uint8_t { General, Assignees, Labels, Statuses, Sprints, Archive };

struct AssigneeForm {
    std::string name;
    std::string initials;  // as typed; blank means "derive from the name"
    std::string alias;
    AssigneeType type = AssigneeType::Person;
    bool active = true;

    bool operator==(const AssigneeForm&) const = default;
};

void reset_assignee_form(AssigneeForm& form);
void load_assignee_form(AssigneeForm& form, const Assignee& assignee);
// The typed initials unless blank, else the upper-cased first letters of the name's first two
// words; a blank name gives "".
std::string assignee_form_initials(const AssigneeForm& form);

inline constexpr std::string_view default_label_colour = "#61AFEF";

struct LabelForm {
    std::string name;
    std::string colour{default_label_colour};  // "#RRGGBB", typed or picked from a swatch
    std::string description;

    bool operator==(const LabelForm&) const = default;
};

LabelForm new_label_form();
void reset_label_form(LabelForm& form);
void load_label_form(LabelForm& form, const Label& label);
// Name and colour are required; white space alone does not count.
bool label_form_is_valid(const LabelForm& form);

struct SprintForm {
    std::string name;
    std::string start_date;  // year-month-day as typed
    std::string end_date;
    bool active = true;

    bool operator==(const SprintForm&) const = default;
};

void reset_sprint_form(SprintForm& form);
void load_sprint_form(SprintForm& form, const Sprint& sprint);
// A blank date text is no date; any other must read as year-month-day.
bool sprint_date_is_valid(std::string_view text);
// A name that is not blank and both dates valid: what Create and Save need.
bool sprint_form_is_valid(const SprintForm& form);
// A blank date text gives no date. Text that does not read as a date gives none either, so the
// dialog refuses such a form first: a typo must not erase a stored date.
Sprint sprint_from_form(const SprintForm& form, std::string id);

struct StatusForm {
    std::string name;               // as typed
    std::optional<std::string> id;  // absent for a new status
    bool is_completed = false;
    bool show_on_board = true;

    bool operator==(const StatusForm&) const = default;
};

StatusForm load_status_form(const Status& status);

// Pending edits of the open project's name and ID prefix.
struct GeneralSettingsForm {
    std::string name;    // as typed
    std::string prefix;  // upper-cased as typed
    bool name_changed = false;
    bool prefix_changed = false;

    bool operator==(const GeneralSettingsForm&) const = default;
};

GeneralSettingsForm load_general_settings_form(std::string name, std::string prefix);
void set_general_project_name(GeneralSettingsForm& form, std::string typed,
                              std::string_view saved_name);
void set_general_id_prefix(GeneralSettingsForm& form, std::string_view typed,
                           std::string_view saved_prefix);

}  // namespace varnolith
