#pragma once

// The entries of the item pick lists of the editor and the expanded row, and which entry shows as
// chosen. Each option shows as its `to_string`; an item's stored value that matches no record is
// shown as itself, never added to the entries.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/epic.hpp"

namespace varnolith {

// A built-in status: the ID stored in the item and its label.
struct StatusOption {
    std::string value;
    std::string label;
    friend bool operator==(const StatusOption&, const StatusOption&) = default;
    friend std::string to_string(const StatusOption& o) { return o.label; }
};
// Backlog, To Do, In Progress, Review, Done: the project's own list is not consulted.
std::vector<StatusOption> status_options();
// The built-in option of that ID, else one whose value and label are the status itself.
StatusOption status_selection(std::string_view status);

// Enumeration fields, with the none entry first.
struct PriorityOption {
    std::optional<Priority> value;
    friend bool operator==(const PriorityOption&, const PriorityOption&) = default;
    friend std::string to_string(const PriorityOption& o);
};
struct EffortOption {
    std::optional<EstimatedEffort> value;
    friend bool operator==(const EffortOption&, const EffortOption&) = default;
    friend std::string to_string(const EffortOption& o);
};
struct ResolutionOption {
    std::optional<Resolution> value;
    friend bool operator==(const ResolutionOption&, const ResolutionOption&) = default;
    friend std::string to_string(const ResolutionOption& o);
};
std::vector<PriorityOption> priority_options();
std::vector<EffortOption> effort_options();
std::vector<ResolutionOption> resolution_options();

// A record chosen by a stored text (an alias or an ID) and shown by its name; the empty value
// is the none entry, shown as `Words::none`.
template <class Words>
struct NamedOption {
    std::optional<std::string> value;
    std::string label;
    friend bool operator==(const NamedOption&, const NamedOption&) = default;
    friend std::string to_string(const NamedOption& o) {
        return o.value ? o.label : std::string(Words::none);
    }
};
struct AssigneeWords {
    static constexpr std::string_view none = "Unassigned";
};
struct SprintWords {
    static constexpr std::string_view none = "No Sprint";
};
struct EpicWords {
    static constexpr std::string_view none = "No Epic";
};
struct LabelWords {
    static constexpr std::string_view none = "+ Add";
};
using AssigneeOption = NamedOption<AssigneeWords>;  // value: the alias
using SprintOption = NamedOption<SprintWords>;
using EpicOption = NamedOption<EpicWords>;
using LabelOption = NamedOption<LabelWords>;

// None first, then the active assignees by alias.
std::vector<AssigneeOption> assignee_options(const std::vector<Assignee>& assignees);
// Found by alias among every assignee, inactive ones too.
AssigneeOption assignee_selection(const std::vector<Assignee>& assignees,
                                  const std::optional<std::string>& alias);
// None first, then the active sprints.
std::vector<SprintOption> sprint_options(const std::vector<Sprint>& sprints);
SprintOption sprint_selection(const std::vector<Sprint>& sprints,
                              const std::optional<std::string>& id);
// None first, then every epic by its title.
std::vector<EpicOption> epic_options(const std::vector<Epic>& epics);
EpicOption epic_selection(const std::vector<Epic>& epics, const std::optional<std::string>& id);

// "+ Add" first, then the labels not on the item; nothing when every label is on it.
std::vector<LabelOption> label_add_options(const std::vector<Label>& labels,
                                           const std::vector<std::string>& item_labels);

struct ChannelOption {
    std::string id;
    std::string name;
    friend bool operator==(const ChannelOption&, const ChannelOption&) = default;
    friend std::string to_string(const ChannelOption& o) { return o.name; }
};
std::vector<ChannelOption> channel_options(const std::vector<Channel>& channels);
// None when no channel has the item's ID (an item without one counts as the empty ID).
std::optional<ChannelOption> channel_selection(const std::vector<Channel>& channels,
                                               const std::optional<std::string>& id);

}  // namespace varnolith
