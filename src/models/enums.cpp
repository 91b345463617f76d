/*
 * Supplies a YAML reader for each enumeration by joining it to its table of names from
 * enum_types.hpp. Each function hands its node and table to `yaml::read_enum` and returns the
 * result as it comes, errors included. The functions share one signature and keep no state, so
 * they can be called in any order. A new enumeration needs its own function here, with its own
 * table.
 */
#include "models/enums.hpp"

namespace varnolith {

Result<AgentAction, yaml::ReadError> deserialize_agent_action(const yaml::Node& node) {
    // The enumeration has to be named in the call, because the table is a plain array of
    // `string_view` and says nothing of the type it belongs to.
    return yaml::read_enum<AgentAction>(node, agent_action_names);
}

Result<ArchiveMode, yaml::ReadError> deserialize_archive_mode(const yaml::Node& node) {
    return yaml::read_enum<ArchiveMode>(node, archive_mode_names);
}

Result<AssigneeType, yaml::ReadError> deserialize_assignee_type(const yaml::Node& node) {
    // The compiler cannot tell tables of equal length apart: those of `AssigneeType`,
    // `SortDirection` and `ThemeMode` hold two names each, so a wrong one here would still
    // compile.
    return yaml::read_enum<AssigneeType>(node, assignee_type_names);
}

Result<BacklogSortBy, yaml::ReadError> deserialize_backlog_sort_by(const yaml::Node& node) {
    return yaml::read_enum<BacklogSortBy>(node, backlog_sort_by_names);
}

Result<CommentType, yaml::ReadError> deserialize_comment_type(const yaml::Node& node) {
    // The table is the one `yaml_name(CommentType)` indexes, so reading and writing share a single
    // list of spellings.
    return yaml::read_enum<CommentType>(node, comment_type_names);
}

Result<CommentVisibility, yaml::ReadError> deserialize_comment_visibility(const yaml::Node& node) {
    return yaml::read_enum<CommentVisibility>(node, comment_visibility_names);
}

Result<CompletionFilter, yaml::ReadError> deserialize_completion_filter(const yaml::Node& node) {
    return yaml::read_enum<CompletionFilter>(node, completion_filter_names);
}

Result<ComplexityLevel, yaml::ReadError> deserialize_complexity_level(const yaml::Node& node) {
    return yaml::read_enum<ComplexityLevel>(node, complexity_level_names);
}

Result<CustomFieldType, yaml::ReadError> deserialize_custom_field_type(const yaml::Node& node) {
    // Reads the type of a field, such as "multi_select". The value of a field is read elsewhere,
    // by `deserialize_custom_field_value`, which goes by the form of the node.
    return yaml::read_enum<CustomFieldType>(node, custom_field_type_names);
}

Result<EstimatedEffort, yaml::ReadError> deserialize_estimated_effort(const yaml::Node& node) {
    return yaml::read_enum<EstimatedEffort>(node, estimated_effort_names);
}

Result<FileRelevance, yaml::ReadError> deserialize_file_relevance(const yaml::Node& node) {
    return yaml::read_enum<FileRelevance>(node, file_relevance_names);
}

Result<GroupBy, yaml::ReadError> deserialize_group_by(const yaml::Node& node) {
    return yaml::read_enum<GroupBy>(node, group_by_names);
}

Result<ItemTerminology, yaml::ReadError> deserialize_item_terminology(const yaml::Node& node) {
    // Takes the stored names, such as "work_item", and not the words from `item_words`.
    return yaml::read_enum<ItemTerminology>(node, item_terminology_names);
}

Result<ItemType, yaml::ReadError> deserialize_item_type(const yaml::Node& node) {
    return yaml::read_enum<ItemType>(node, item_type_names);
}

Result<LinkType, yaml::ReadError> deserialize_link_type(const yaml::Node& node) {
    // `LinkType` has two sets of display texts but a single stored form: "pull_request", never
    // "Pull Request" or "PR".
    return yaml::read_enum<LinkType>(node, link_type_names);
}

Result<NetworkType, yaml::ReadError> deserialize_network_type(const yaml::Node& node) {
    return yaml::read_enum<NetworkType>(node, network_type_names);
}

Result<Priority, yaml::ReadError> deserialize_priority(const yaml::Node& node) {
    // `Priority` and `TextSize` both have four names, so here too only care keeps the type and its
    // table together.
    return yaml::read_enum<Priority>(node, priority_names);
}

Result<RecurrenceFrequency, yaml::ReadError> deserialize_recurrence_frequency(
    const yaml::Node& node) {
    return yaml::read_enum<RecurrenceFrequency>(node, recurrence_frequency_names);
}

Result<Resolution, yaml::ReadError> deserialize_resolution(const yaml::Node& node) {
    return yaml::read_enum<Resolution>(node, resolution_names);
}

Result<SortDirection, yaml::ReadError> deserialize_sort_direction(const yaml::Node& node) {
    return yaml::read_enum<SortDirection>(node, sort_direction_names);
}

Result<SortField, yaml::ReadError> deserialize_sort_field(const yaml::Node& node) {
    // `SortField` and `BacklogSortBy` have names in common, such as "priority" and "title", but
    // different positions, so each must be read with its own table.
    return yaml::read_enum<SortField>(node, sort_field_names);
}

Result<SubtaskStatus, yaml::ReadError> deserialize_subtask_status(const yaml::Node& node) {
    return yaml::read_enum<SubtaskStatus>(node, subtask_status_names);
}

Result<TerminalColour, yaml::ReadError> deserialize_terminal_colour(const yaml::Node& node) {
    return yaml::read_enum<TerminalColour>(node, terminal_colour_names);
}

Result<TerminalIcon, yaml::ReadError> deserialize_terminal_icon(const yaml::Node& node) {
    // Renaming an entry of this table changes what is accepted here and what `yaml_name` returns,
    // so files holding the old name would no longer match.
    return yaml::read_enum<TerminalIcon>(node, terminal_icon_names);
}

Result<TextSize, yaml::ReadError> deserialize_text_size(const yaml::Node& node) {
    return yaml::read_enum<TextSize>(node, text_size_names);
}

Result<ThemeMode, yaml::ReadError> deserialize_theme_mode(const yaml::Node& node) {
    return yaml::read_enum<ThemeMode>(node, theme_mode_names);
}

Result<TriggerActionType, yaml::ReadError> deserialize_trigger_action_type(const yaml::Node& node) {
    return yaml::read_enum<TriggerActionType>(node, trigger_action_type_names);
}

Result<TriggerEvent, yaml::ReadError> deserialize_trigger_event(const yaml::Node& node) {
    // "status_change" and "assignment" are also comment types; the function called, not the text,
    // decides which enumeration results.
    return yaml::read_enum<TriggerEvent>(node, trigger_event_names);
}

Result<ViewMode, yaml::ReadError> deserialize_view_mode(const yaml::Node& node) {
    return yaml::read_enum<ViewMode>(node, view_mode_names);
}

Result<WatcherLevel, yaml::ReadError> deserialize_watcher_level(const yaml::Node& node) {
    // "none" is a level of its own here, as it is a grouping in `GroupBy`; it is a name in the
    // table and not a missing value.
    return yaml::read_enum<WatcherLevel>(node, watcher_level_names);
}

}  // namespace varnolith
