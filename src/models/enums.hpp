/*
 * Declares the reading side of the data model's enumerations and ties each enumeration to its
 * table of names. The work is split in two matching lists: functions that turn one YAML node into
 * a value or an error, and macro lines that pair a type with its name table. The enumerations and
 * their tables are not defined here, so a new value starts there, while a new enumeration needs an
 * entry in both lists. Both lists run in the same alphabetical order, which makes a gap easy to
 * spot.
 */
#pragma once

// The data model's enumerations with their YAML forms: each reads and dumps as its YAML name.

#include "models/enum_types.hpp"
#include "models/yaml/enum_reader.hpp"

namespace varnolith {

// Each of these functions takes a node that it may not change and hands back either the
// enumeration value or a ReadError. The failure travels in the return value, so a caller has to
// look at the result before using the value.
Result<AgentAction, yaml::ReadError> deserialize_agent_action(const yaml::Node& node);
// The first-run answers in projects.yaml hold this type under the required key `archive_mode`, so
// its value must be in the text whenever that block is.
Result<ArchiveMode, yaml::ReadError> deserialize_archive_mode(const yaml::Node& node);
Result<AssigneeType, yaml::ReadError> deserialize_assignee_type(const yaml::Node& node);
Result<BacklogSortBy, yaml::ReadError> deserialize_backlog_sort_by(const yaml::Node& node);
Result<CommentType, yaml::ReadError> deserialize_comment_type(const yaml::Node& node);
Result<CommentVisibility, yaml::ReadError> deserialize_comment_visibility(const yaml::Node& node);
Result<CompletionFilter, yaml::ReadError> deserialize_completion_filter(const yaml::Node& node);
Result<ComplexityLevel, yaml::ReadError> deserialize_complexity_level(const yaml::Node& node);
Result<CustomFieldType, yaml::ReadError> deserialize_custom_field_type(const yaml::Node& node);
Result<EstimatedEffort, yaml::ReadError> deserialize_estimated_effort(const yaml::Node& node);
Result<FileRelevance, yaml::ReadError> deserialize_file_relevance(const yaml::Node& node);
Result<GroupBy, yaml::ReadError> deserialize_group_by(const yaml::Node& node);
// Where projects.yaml leaves out `item_terminology`, no name is looked up: the record's reader
// supplies ItemTerminology::Task.
Result<ItemTerminology, yaml::ReadError> deserialize_item_terminology(const yaml::Node& node);
Result<ItemType, yaml::ReadError> deserialize_item_type(const yaml::Node& node);
Result<LinkType, yaml::ReadError> deserialize_link_type(const yaml::Node& node);
Result<NetworkType, yaml::ReadError> deserialize_network_type(const yaml::Node& node);
Result<Priority, yaml::ReadError> deserialize_priority(const yaml::Node& node);
Result<RecurrenceFrequency, yaml::ReadError> deserialize_recurrence_frequency(
    const yaml::Node& node);
Result<Resolution, yaml::ReadError> deserialize_resolution(const yaml::Node& node);
Result<SortDirection, yaml::ReadError> deserialize_sort_direction(const yaml::Node& node);
Result<SortField, yaml::ReadError> deserialize_sort_field(const yaml::Node& node);
Result<SubtaskStatus, yaml::ReadError> deserialize_subtask_status(const yaml::Node& node);
Result<TerminalColour, yaml::ReadError> deserialize_terminal_colour(const yaml::Node& node);
Result<TerminalIcon, yaml::ReadError> deserialize_terminal_icon(const yaml::Node& node);
Result<TextSize, yaml::ReadError> deserialize_text_size(const yaml::Node& node);
// This type has two different starting values: AppDataFile starts with Dark, WizardResponses with
// Light. Only Dark also serves as the default for a key missing from the text, since the wizard's
// `theme` key is required.
Result<ThemeMode, yaml::ReadError> deserialize_theme_mode(const yaml::Node& node);
Result<TriggerActionType, yaml::ReadError> deserialize_trigger_action_type(const yaml::Node& node);
Result<TriggerEvent, yaml::ReadError> deserialize_trigger_event(const yaml::Node& node);
Result<ViewMode, yaml::ReadError> deserialize_view_mode(const yaml::Node& node);
Result<WatcherLevel, yaml::ReadError> deserialize_watcher_level(const yaml::Node& node);

}  // namespace varnolith

// These lines stand outside the namespace, so both arguments need the full `varnolith::` prefix to
// be found. The first is the type and the second its name table; pairing a type with another
// type's table would give it the wrong names.
VARNOLITH_YAML_ENUM(varnolith::AgentAction, varnolith::agent_action_names);
VARNOLITH_YAML_ENUM(varnolith::ArchiveMode, varnolith::archive_mode_names);
VARNOLITH_YAML_ENUM(varnolith::AssigneeType, varnolith::assignee_type_names);
VARNOLITH_YAML_ENUM(varnolith::BacklogSortBy, varnolith::backlog_sort_by_names);
VARNOLITH_YAML_ENUM(varnolith::CommentType, varnolith::comment_type_names);
VARNOLITH_YAML_ENUM(varnolith::CommentVisibility, varnolith::comment_visibility_names);
VARNOLITH_YAML_ENUM(varnolith::CompletionFilter, varnolith::completion_filter_names);
VARNOLITH_YAML_ENUM(varnolith::ComplexityLevel, varnolith::complexity_level_names);
VARNOLITH_YAML_ENUM(varnolith::CustomFieldType, varnolith::custom_field_type_names);
VARNOLITH_YAML_ENUM(varnolith::EstimatedEffort, varnolith::estimated_effort_names);
VARNOLITH_YAML_ENUM(varnolith::FileRelevance, varnolith::file_relevance_names);
VARNOLITH_YAML_ENUM(varnolith::GroupBy, varnolith::group_by_names);
VARNOLITH_YAML_ENUM(varnolith::ItemTerminology, varnolith::item_terminology_names);
VARNOLITH_YAML_ENUM(varnolith::ItemType, varnolith::item_type_names);
VARNOLITH_YAML_ENUM(varnolith::LinkType, varnolith::link_type_names);
VARNOLITH_YAML_ENUM(varnolith::NetworkType, varnolith::network_type_names);
VARNOLITH_YAML_ENUM(varnolith::Priority, varnolith::priority_names);
VARNOLITH_YAML_ENUM(varnolith::RecurrenceFrequency, varnolith::recurrence_frequency_names);
VARNOLITH_YAML_ENUM(varnolith::Resolution, varnolith::resolution_names);
VARNOLITH_YAML_ENUM(varnolith::SortDirection, varnolith::sort_direction_names);
VARNOLITH_YAML_ENUM(varnolith::SortField, varnolith::sort_field_names);
VARNOLITH_YAML_ENUM(varnolith::SubtaskStatus, varnolith::subtask_status_names);
VARNOLITH_YAML_ENUM(varnolith::TerminalColour, varnolith::terminal_colour_names);
VARNOLITH_YAML_ENUM(varnolith::TerminalIcon, varnolith::terminal_icon_names);
// The value TextSize::Medium is named as a default in the AppDataFile struct and again in its
// reader, so renaming or removing it touches both places.
VARNOLITH_YAML_ENUM(varnolith::TextSize, varnolith::text_size_names);
VARNOLITH_YAML_ENUM(varnolith::ThemeMode, varnolith::theme_mode_names);
VARNOLITH_YAML_ENUM(varnolith::TriggerActionType, varnolith::trigger_action_type_names);
VARNOLITH_YAML_ENUM(varnolith::TriggerEvent, varnolith::trigger_event_names);
VARNOLITH_YAML_ENUM(varnolith::ViewMode, varnolith::view_mode_names);
VARNOLITH_YAML_ENUM(varnolith::WatcherLevel, varnolith::watcher_level_names);
