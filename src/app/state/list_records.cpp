/*
 * Builds assignee, label and sprint list data from dialog forms and existing records. Names are
 * stored as typed, while aliases and label ids are derived from them in normalised form.
 * `label_from_form` takes its id unchecked, so an empty or taken id is caught only if
 * `new_label_id_refusal` is asked first.
 */
#include "app/state/list_records.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>

#include "models/builtin_defaults.hpp"
#include "models/text_helpers.hpp"
#include "models/uuid.hpp"

namespace varnolith {

namespace {

std::string lower_with_dashes(std::string_view text) {
    std::string lower = to_lower_unicode(text);
    // Each space becomes its own dash, so two in a row give "--".
    std::replace(lower.begin(), lower.end(), ' ', '-');
    return lower;
}

std::optional<std::uint64_t> sprint_number(std::string_view id) {
    constexpr std::string_view prefix = "sprint-";
    if (!id.starts_with(prefix)) return std::nullopt;
    std::string_view digits = id.substr(prefix.size());
    // `from_chars` accepts no plus sign, so one is removed first.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::uint64_t number = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole rest must be a number that fits: "sprint-+7" gives 7, while "sprint-", "sprint-7a"
    // and a number above 64 bits give none.
    if (digits.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string assignee_alias(const AssigneeForm& form) {
    const std::string_view alias = trim_unicode(form.alias);
    // An alias of white space alone is empty after trimming and falls back to the name.
    if (!alias.empty()) return std::string(alias);
    return lower_with_dashes(trim_unicode(form.name));
}

Assignee assignee_from_form(const AssigneeForm& form) {
    Assignee assignee = new_assignee(new_uuid_v4(), form.name, assignee_alias(form));
    assignee.type = form.type;
    assignee.active = form.active;
    assignee.avatar = assignee_form_initials(form);
    return assignee;
}

void apply_assignee_form(Assignee& assignee, const AssigneeForm& form) {
    assignee.name = form.name;
    assignee.type = form.type;
    assignee.avatar = assignee_form_initials(form);
    assignee.alias = assignee_alias(form);
    assignee.active = form.active;
}

std::string label_id_from_name(std::string_view name) {
    // Spaces turn into dashes before the filter, which would otherwise drop them: "Needs QA!"
    // becomes "needs-qa". A name of punctuation alone can end up empty.
    return keep_alphanumeric(lower_with_dashes(name));
}

Label label_from_form(const LabelForm& form, std::string id) {
    return Label{std::move(id), form.name, form.colour,
                 form.description.empty() ? std::nullopt : std::optional(form.description)};
}

std::optional<std::string> new_label_id_refusal(const std::vector<Label>& labels,
                                                std::string_view id) {
    if (id.empty()) return "Label name needs a letter or digit";
    const bool taken =
        std::any_of(labels.begin(), labels.end(), [id](const Label& l) { return l.id == id; });
    if (taken) return "Label with ID '" + std::string(id) + "' already exists";
    return std::nullopt;
}

std::string next_sprint_id(const std::vector<Sprint>& sprints) {
    std::set<std::uint64_t> used;
    for (const Sprint& s : sprints)
        if (auto n = sprint_number(s.id)) used.insert(*n);
    std::uint64_t next = 1;
    // The set is sorted, so its last entry is the largest. Gaps are not filled: 1, 2 and 5 give 6.
    // At the largest value adding one would wrap to 0, so the search runs up from 1 instead: 1, 2
    // and the maximum give 3.
    if (!used.empty() && *used.rbegin() < std::numeric_limits<std::uint64_t>::max())
        next = *used.rbegin() + 1;
    else
        while (used.contains(next)) ++next;  // the largest number is taken: reuse a gap
    return "sprint-" + std::to_string(next);
}

}  // namespace varnolith
