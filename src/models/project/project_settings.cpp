/*
 * Reads the project settings and the records nested in them: sort criteria, custom field
 * definitions, and triggers with their conditions and actions. `project_settings_record` is the
 * root; its list members lead to the smaller records, and `trigger_record` leads on to conditions
 * and actions. The smaller records also have their own `deserialize_*` functions, so one can be
 * read by itself under the same rules. Readers are built on first use and then shared.
 */
#include "models/project/project_settings.hpp"

namespace varnolith {

const yaml::RecordReader<SortCriterion>& sort_criterion_record() {
    using R = SortCriterion;
    // Both keys are required, so a criterion with a field but no direction is not quietly taken as
    // ascending, although that is the member's initial value.
    static const yaml::RecordReader<R> reader(
        "SortCriterion",
        {yaml::required<&R::field>("field"), yaml::required<&R::direction>("direction")});
    return reader;
}

const yaml::RecordReader<CustomFieldDefinition>& custom_field_definition_record() {
    using R = CustomFieldDefinition;
    // Key and member names differ once: `default` is a C++ keyword, so that key fills
    // `default_value`. It is optional rather than defaulted, which keeps a field without a default
    // apart from one whose default is, say, an empty text.
    static const yaml::RecordReader<R> reader("CustomFieldDefinition",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::required<&R::field_type>("field_type"),
                                                  yaml::defaulted<&R::required>("required"),
                                                  yaml::defaulted<&R::options>("options"),
                                                  yaml::optional<&R::default_value>("default"),
                                                  yaml::defaulted<&R::applies_to>("applies_to"),
                                                  yaml::defaulted<&R::order>("order"),
                                              });
    return reader;
}

const yaml::RecordReader<TriggerConditions>& trigger_conditions_record() {
    using R = TriggerConditions;
    // No condition is required, so an empty block is valid. `days_before_due` is optional instead
    // of defaulted to 0, because 0 is a usable number of days and must stay distinct from no
    // condition at all.
    static const yaml::RecordReader<R> reader(
        "TriggerConditions", {
                                 yaml::defaulted<&R::from_status>("from_status"),
                                 yaml::defaulted<&R::to_status>("to_status"),
                                 yaml::optional<&R::days_before_due>("days_before_due"),
                                 yaml::defaulted<&R::labels>("labels"),
                             });
    return reader;
}

const yaml::RecordReader<TriggerAction>& trigger_action_record() {
    using R = TriggerAction;
    // Only the action type is required; an action that needs no parameters can leave out `params`
    // and gets an empty map.
    static const yaml::RecordReader<R> reader(
        "TriggerAction",
        {yaml::required<&R::action_type>("action_type"), yaml::defaulted<&R::params>("params")});
    return reader;
}

const yaml::RecordReader<Trigger>& trigger_record() {
    using R = Trigger;
    // A trigger with just id, name and event is valid: it has empty conditions, no actions, and is
    // enabled. The `true` for `enabled` has to match the initializer in `Trigger`.
    static const yaml::RecordReader<R> reader("Trigger",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::required<&R::event>("event"),
                                                  yaml::defaulted<&R::conditions>("conditions"),
                                                  yaml::defaulted<&R::actions>("actions"),
                                                  yaml::defaulted<&R::enabled, true>("enabled"),
                                              });
    return reader;
}

const yaml::RecordReader<ProjectSettings>& project_settings_record() {
    using R = ProjectSettings;
    // The fallbacks written as template arguments repeat the initializers in `ProjectSettings`, so
    // change each pair together. For example, a block without `show_completed_days` must give 7,
    // the same as a `ProjectSettings{}` built in code; with 14 in just one place, the two would
    // disagree. Optional keys have no fallback and stay without a value when absent.
    static const yaml::RecordReader<R> reader(
        "ProjectSettings",
        {
            yaml::defaulted<&R::theme, ThemeMode::Light>("theme"),
            yaml::defaulted<&R::default_view_mode, ViewMode::List>("default_view_mode"),
            yaml::defaulted<&R::show_completed_days, 7u>("show_completed_days"),
            yaml::defaulted<&R::epics_expanded_by_default, true>("epics_expanded_by_default"),
            yaml::defaulted<&R::backlog_sort_by, BacklogSortBy::Priority>("backlog_sort_by"),
            yaml::defaulted<&R::saved_completion_filter, CompletionFilter::Outstanding>(
                "saved_completion_filter"),
            yaml::defaulted<&R::saved_group_by, GroupBy::Epic>("saved_group_by"),
            yaml::defaulted<&R::saved_label_filters>("saved_label_filters"),
            yaml::defaulted<&R::saved_type_filters>("saved_type_filters"),
            yaml::defaulted<&R::saved_sorts>("saved_sorts"),
            yaml::defaulted<&R::inherit_assignees, true>("inherit_assignees"),
            yaml::defaulted<&R::inherit_labels, true>("inherit_labels"),
            yaml::defaulted<&R::inherit_statuses, true>("inherit_statuses"),
            yaml::optional<&R::statuses>("statuses"),
            yaml::optional<&R::default_channel_id>("default_channel_id"),
            yaml::defaulted<&R::auto_archive_on_complete>("auto_archive_on_complete"),
            yaml::optional<&R::auto_archive_after_days>("auto_archive_after_days"),
            yaml::defaulted<&R::custom_fields>("custom_fields"),
            yaml::defaulted<&R::triggers>("triggers"),
        });
    return reader;
}

// Takes the node of the `settings` block itself, not the root of project.yaml.
Result<ProjectSettings, yaml::ReadError> deserialize_project_settings(const yaml::Node& node) {
    return project_settings_record().read(node);
}

Result<SortCriterion, yaml::ReadError> deserialize_sort_criterion(const yaml::Node& node) {
    return sort_criterion_record().read(node);
}

Result<CustomFieldDefinition, yaml::ReadError> deserialize_custom_field_definition(
    const yaml::Node& node) {
    return custom_field_definition_record().read(node);
}

Result<Trigger, yaml::ReadError> deserialize_trigger(const yaml::Node& node) {
    return trigger_record().read(node);
}

// Meant for conditions on their own; within a trigger they are read through the `conditions` entry
// of `trigger_record`, by the same reader.
Result<TriggerConditions, yaml::ReadError> deserialize_trigger_conditions(const yaml::Node& node) {
    return trigger_conditions_record().read(node);
}

Result<TriggerAction, yaml::ReadError> deserialize_trigger_action(const yaml::Node& node) {
    return trigger_action_record().read(node);
}

}  // namespace varnolith
