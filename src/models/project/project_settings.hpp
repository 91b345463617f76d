/*
 * Defines the settings as one value that owns all its nested records, so copying or comparing a
 * `ProjectSettings` covers the whole tree. The defaulted `operator==` goes member by member and
 * respects list order: the same two sorts in reverse order are unequal settings. The reader
 * functions repeat some of the initializers given here, so a changed default must be changed in
 * both places.
 */
#pragma once

// The `settings` block of project.yaml. Every key has a default, so the member initializers below
// are the all-default settings that a missing or empty block reads as.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/custom_field_value.hpp"
#include "models/enums.hpp"
#include "models/project/statuses.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct SortCriterion {
    // These starting values serve objects built in code; in YAML both keys are required.
    SortField field = SortField::Id;
    SortDirection direction = SortDirection::Ascending;

    bool operator==(const SortCriterion&) const = default;
};

struct CustomFieldDefinition {
    std::string id;
    std::string name;
    CustomFieldType field_type = CustomFieldType::Text;
    bool required = false;
    std::vector<std::string> options;  // the choices of a select or multi-select field
    // The key `default`. A null or empty `default` means no default, never the null value.
    std::optional<CustomFieldValue> default_value;
    // Empty when the key is missing, so code using the definition has to handle a list that names
    // no item type.
    std::vector<ItemType> applies_to;
    std::int32_t order = 0;

    bool operator==(const CustomFieldDefinition&) const = default;
};

struct TriggerConditions {
    std::vector<std::string> from_status;
    std::vector<std::string> to_status;
    // Signed, so the type itself allows negative numbers; no value and 0 are different states.
    std::optional<std::int32_t> days_before_due;
    std::vector<std::string> labels;

    bool operator==(const TriggerConditions&) const = default;
};

struct TriggerAction {
    TriggerActionType action_type = TriggerActionType::Notify;
    // Held in key order, not in the order of the file, with one value per key. Values are text, so
    // an action that needs a number has to convert it.
    std::map<std::string, std::string> params;

    bool operator==(const TriggerAction&) const = default;
};

struct Trigger {
    std::string id;
    std::string name;
    TriggerEvent event = TriggerEvent::StatusChange;
    TriggerConditions conditions;
    // A vector keeps the order of the actions, and two triggers with the same actions in another
    // order compare unequal.
    std::vector<TriggerAction> actions;
    bool enabled = true;

    bool operator==(const Trigger&) const = default;
};

struct ProjectSettings {
    ThemeMode theme = ThemeMode::Light;
    ViewMode default_view_mode = ViewMode::List;
    // Unsigned, so take care when subtracting from it: 7 minus 8 wraps to a huge number instead of
    // giving -1.
    std::uint32_t show_completed_days = 7;
    bool epics_expanded_by_default = true;
    BacklogSortBy backlog_sort_by = BacklogSortBy::Priority;
    CompletionFilter saved_completion_filter = CompletionFilter::Outstanding;
    GroupBy saved_group_by = GroupBy::Epic;
    std::vector<std::string> saved_label_filters;
    std::vector<ItemType> saved_type_filters;
    std::vector<SortCriterion> saved_sorts;  // first criterion first
    bool inherit_assignees = true;
    bool inherit_labels = true;
    bool inherit_statuses = true;
    // A block that is present follows the `StatusConfig` rules: one with only
    // `default_complete_status` still gets the six built-in statuses. Test the optional itself,
    // not the length of its list, to learn whether the project has a set.
    std::optional<StatusConfig> statuses;  // the project's own set; none when it has none
    // Holds a channel's id as plain text; no reader in this group checks that such a channel
    // exists, so a lookup has to allow for a miss.
    std::optional<std::string> default_channel_id;
    bool auto_archive_on_complete = false;
    // No value and 0 differ, so test for presence before using the number. It is also separate
    // from `auto_archive_on_complete`: either can be set without the other.
    std::optional<std::uint32_t> auto_archive_after_days;
    std::vector<CustomFieldDefinition> custom_fields;
    std::vector<Trigger> triggers;

    bool operator==(const ProjectSettings&) const = default;
};

Result<ProjectSettings, yaml::ReadError> deserialize_project_settings(const yaml::Node& node);
Result<SortCriterion, yaml::ReadError> deserialize_sort_criterion(const yaml::Node& node);
Result<CustomFieldDefinition, yaml::ReadError> deserialize_custom_field_definition(
    const yaml::Node& node);
Result<Trigger, yaml::ReadError> deserialize_trigger(const yaml::Node& node);
Result<TriggerConditions, yaml::ReadError> deserialize_trigger_conditions(const yaml::Node& node);
Result<TriggerAction, yaml::ReadError> deserialize_trigger_action(const yaml::Node& node);

const yaml::RecordReader<SortCriterion>& sort_criterion_record();
const yaml::RecordReader<CustomFieldDefinition>& custom_field_definition_record();
const yaml::RecordReader<TriggerConditions>& trigger_conditions_record();
const yaml::RecordReader<TriggerAction>& trigger_action_record();
const yaml::RecordReader<Trigger>& trigger_record();
const yaml::RecordReader<ProjectSettings>& project_settings_record();

}  // namespace varnolith

// Each record used as a member or list element of another needs its line here as well as the root,
// since the line links the type to its reader.
VARNOLITH_YAML_RECORD(varnolith::SortCriterion, varnolith::sort_criterion_record);
VARNOLITH_YAML_RECORD(varnolith::CustomFieldDefinition, varnolith::custom_field_definition_record);
VARNOLITH_YAML_RECORD(varnolith::TriggerConditions, varnolith::trigger_conditions_record);
VARNOLITH_YAML_RECORD(varnolith::TriggerAction, varnolith::trigger_action_record);
VARNOLITH_YAML_RECORD(varnolith::Trigger, varnolith::trigger_record);
VARNOLITH_YAML_RECORD(varnolith::ProjectSettings, varnolith::project_settings_record);
