/*
 * Decides which status counts as completed and builds the starter labels and assignees. The status
 * functions share one linear lookup by exact id, so where an id occurs twice the first entry
 * decides. The configured default is checked both when it is set and when it is read, since the
 * status list can change in between. The record builders take their strings by value and move them
 * into the result; optional parts are added by passing a record through a second function.
 */
#include "models/builtin_defaults.hpp"

#include <algorithm>

namespace varnolith {
namespace {

// The pointer leads into the caller's vector, so it holds only until that vector is changed or
// destroyed. Null means that no status has the id.
const Status* find_status(const std::vector<Status>& statuses, std::string_view id) {
    const auto it =
        std::find_if(statuses.begin(), statuses.end(), [&](const Status& s) { return s.id == id; });
    return it == statuses.end() ? nullptr : &*it;
}

}  // namespace

bool status_is_completed(const std::vector<Status>& statuses, std::string_view status_id) {
    const Status* status = find_status(statuses, status_id);
    return status && status->is_completed;
}

std::optional<std::string> default_complete_status(const StatusConfig& config) {
    if (config.default_complete_status) {
        const Status* chosen = find_status(config.statuses, *config.default_complete_status);
        // A default that names a missing or uncompleted status is passed over, not cleared from
        // the config. With the default "done" no longer completed and "shipped" the first
        // completed status, the result is "shipped".
        if (chosen && chosen->is_completed) return chosen->id;
    }
    // List order matters here: moving the statuses about can change which one is applied when no
    // usable default is set.
    const auto first = std::find_if(config.statuses.begin(), config.statuses.end(),
                                    [](const Status& s) { return s.is_completed; });
    if (first == config.statuses.end()) return std::nullopt;
    return first->id;
}

Result<void, std::string> set_default_complete_status(StatusConfig& config,
                                                      std::optional<std::string> status_id) {
    if (!status_id) {
        config.default_complete_status.reset();
        return {};
    }
    // Both checks come before the assignment, so a refused id leaves the earlier default in place.
    const Status* status = find_status(config.statuses, *status_id);
    if (!status) return Unexpected{std::string("Status not found")};
    if (!status->is_completed) return Unexpected{std::string("Status must be marked as completed")};
    config.default_complete_status = std::move(status_id);
    return {};
}

std::vector<Label> default_label_set() {
    struct Builtin {
        const char* id;
        const char* name;
        const char* colour;
    };
    static constexpr Builtin builtins[] = {
        {"frontend", "Frontend", "#61AFEF"},
        {"backend", "Backend", "#98C379"},
        {"bug", "Bug", "#E06C75"},
        {"feature", "Feature", "#C678DD"},
        {"documentation", "Documentation", "#E5C07B"},
        {"refactor", "Refactor", "#D19A66"},
    };
    std::vector<Label> out;
    out.reserve(std::size(builtins));
    // `new_label` leaves the description empty, so the built-in labels carry none.
    for (const Builtin& b : builtins) out.push_back(new_label(b.id, b.name, b.colour));
    return out;
}

Label new_label(std::string id, std::string name, std::string colour) {
    return Label{std::move(id), std::move(name), std::move(colour), std::nullopt};
}

Label label_with_description(Label label, std::string description) {
    label.description = std::move(description);
    return label;
}

std::vector<Assignee> default_agent_assignees() {
    struct Builtin {
        const char* id;
        const char* name;
        const char* initials;
    };
    static constexpr Builtin builtins[] = {
        {"claude-code", "Claude Code", "CC"},
        {"codex", "Codex", "CX"},
        {"gemini", "Gemini", "GE"},
    };
    std::vector<Assignee> out;
    out.reserve(std::size(builtins));
    for (const Builtin& b : builtins) {
        // The id serves as the alias too, so "claude-code" is both the key and the alias of the
        // first agent.
        Assignee agent = assignee_with_initials(new_assignee(b.id, b.name, b.id), b.initials);
        // Must follow `new_assignee`, which makes every record a person.
        agent.type = AssigneeType::AiAgent;
        out.push_back(std::move(agent));
    }
    return out;
}

Assignee new_assignee(std::string id, std::string name, std::string alias) {
    // The values are matched by position, so they must follow the order in which the fields of
    // `Assignee` are declared.
    return Assignee{std::move(id), std::move(name),  AssigneeType::Person,
                    std::nullopt,  std::move(alias), true};
}

Assignee assignee_with_initials(Assignee assignee, std::string initials) {
    assignee.avatar = std::move(initials);
    return assignee;
}

// Compares whole texts exactly: "Bug" and "bug" are both kept, and an empty text is added once
// like any other. The order of first insertion is preserved.
void push_if_absent(std::vector<std::string>& texts, std::string text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end())
        texts.push_back(std::move(text));
}

}  // namespace varnolith
