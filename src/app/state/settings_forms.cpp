/*
 * Moves values between stored settings records and the text fields of their dialogs. Load
 * functions turn absent values into empty text, and the validity checks and sprint_from_form treat
 * blank text as absent again. A sprint form has to pass sprint_form_is_valid before
 * sprint_from_form, which cannot report a bad date. The two General tab setters also track whether
 * each edit differs from the saved value.
 */
#include "app/state/settings_forms.hpp"

#include <utility>

#include "models/text_helpers.hpp"
#include "models/time.hpp"

namespace varnolith {

namespace {
bool is_blank(std::string_view text) { return trim_unicode(text).empty(); }

// No date becomes empty text, which date_from_text reads back as no date.
std::string date_text(const std::optional<Date>& date) {
    return date ? date->to_string() : std::string{};
}

std::optional<Date> date_from_text(const std::string& text) {
    if (is_blank(text)) return std::nullopt;
    auto date = parse_date(text);
    if (!date) return std::nullopt;
    return *date;
}
}  // namespace

void reset_assignee_form(AssigneeForm& form) { form = AssigneeForm{}; }

// Every field is overwritten, so no reset is needed before loading. A missing avatar becomes blank
// initials, for which assignee_form_initials then uses the name.
void load_assignee_form(AssigneeForm& form, const Assignee& assignee) {
    form.name = assignee.name;
    form.initials = assignee.avatar.value_or("");
    form.alias = assignee.alias;
    form.type = assignee.type;
    form.active = assignee.active;
}

std::string assignee_form_initials(const AssigneeForm& form) {
    // Typed initials come back as they are, neither trimmed nor upper-cased; with none typed, "ada
    // stone" gives "AS".
    if (!is_blank(form.initials)) return form.initials;
    return to_upper_unicode(initials_from_name(form.name, 2));
}

LabelForm new_label_form() { return LabelForm{}; }

void reset_label_form(LabelForm& form) { form = new_label_form(); }

void load_label_form(LabelForm& form, const Label& label) {
    form.name = label.name;
    form.colour = label.colour;
    form.description = label.description.value_or("");
}

bool label_form_is_valid(const LabelForm& form) {
    return !is_blank(form.name) && !is_blank(form.colour);
}

void reset_sprint_form(SprintForm& form) { form = SprintForm{}; }

void load_sprint_form(SprintForm& form, const Sprint& sprint) {
    form.name = sprint.name;
    form.start_date = date_text(sprint.start_date);
    form.end_date = date_text(sprint.end_date);
    form.active = sprint.active;
}

bool sprint_date_is_valid(std::string_view text) {
    return is_blank(text) || parse_date(text).has_value();
}

bool sprint_form_is_valid(const SprintForm& form) {
    return !is_blank(form.name) && sprint_date_is_valid(form.start_date) &&
           sprint_date_is_valid(form.end_date);
}

// The form holds no id, so the caller supplies it.
Sprint sprint_from_form(const SprintForm& form, std::string id) {
    return Sprint{.id = std::move(id),
                  .name = form.name,
                  .start_date = date_from_text(form.start_date),
                  .end_date = date_from_text(form.end_date),
                  .active = form.active};
}

StatusForm load_status_form(const Status& status) {
    return StatusForm{.name = status.name,
                      .id = status.id,
                      .is_completed = status.is_completed,
                      .show_on_board = status.show_on_board};
}

GeneralSettingsForm load_general_settings_form(std::string name, std::string prefix) {
    return GeneralSettingsForm{.name = std::move(name), .prefix = std::move(prefix)};
}

void set_general_project_name(GeneralSettingsForm& form, std::string typed,
                              std::string_view saved_name) {
    // This must be compared before the move below takes the text out of typed. Typing the saved
    // name again clears the flag.
    form.name_changed = typed != saved_name;
    form.name = std::move(typed);
}

void set_general_id_prefix(GeneralSettingsForm& form, std::string_view typed,
                           std::string_view saved_prefix) {
    form.prefix = to_upper_unicode(typed);
    // Compared after upper-casing, so typing "abc" over a saved "ABC" counts as no change.
    form.prefix_changed = form.prefix != saved_prefix;
}

}  // namespace varnolith
