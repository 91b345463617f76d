/*
 * Turns a project file into YAML: an optional header, then the project, its settings and its
 * counters. The conversion function at the end starts from the ProjectFile table, and the tables
 * above it describe the nested records down to sort criteria, custom fields and triggers. Each
 * table is a static built on first use, and its entries stand in written order. Only the
 * conditions of a trigger depend on a predicate of their own.
 */
#include "models/writers/project_writer.hpp"

#include "models/writers/custom_value_writer.hpp"
#include "models/writers/status_writer.hpp"

namespace varnolith {
namespace {

// The argument is a plain record, not an optional, so emptiness has to be judged from its members.
// The day count is tested for presence and not for its value: with empty lists and days_before_due
// set to 0 the result is true, and the condition is written.
bool has_conditions(const TriggerConditions& c) {
    return !c.from_status.empty() || !c.to_status.empty() || !c.labels.empty() ||
           c.days_before_due.has_value();
}

}  // namespace

const yaml::RecordWriter<SortCriterion>& sort_criterion_writer() {
    static const yaml::RecordWriter<SortCriterion> writer({
        yaml::always<&SortCriterion::field>("field"),
        yaml::always<&SortCriterion::direction>("direction"),
    });
    return writer;
}

const yaml::RecordWriter<CustomFieldDefinition>& custom_field_definition_writer() {
    using D = CustomFieldDefinition;
    // The member default_value is written under the key "default", which is a C++ keyword and
    // cannot name a member. Renaming the key to match the member would change the format of the
    // document.
    static const yaml::RecordWriter<D> writer({
        yaml::always<&D::id>("id"),
        yaml::always<&D::name>("name"),
        yaml::always<&D::field_type>("field_type"),
        yaml::always<&D::required>("required"),
        yaml::omitted<&D::options>("options"),
        yaml::omitted<&D::default_value>("default"),
        yaml::omitted<&D::applies_to>("applies_to"),
        yaml::always<&D::order>("order"),
    });
    return writer;
}

const yaml::RecordWriter<TriggerConditions>& trigger_conditions_writer() {
    using C = TriggerConditions;
    // Each key can be left out, so a condition that is not set takes no space in the text. The
    // trigger table skips the block when has_conditions finds none set.
    static const yaml::RecordWriter<C> writer({
        yaml::omitted<&C::from_status>("from_status"),
        yaml::omitted<&C::to_status>("to_status"),
        yaml::omitted<&C::days_before_due>("days_before_due"),
        yaml::omitted<&C::labels>("labels"),
    });
    return writer;
}

const yaml::RecordWriter<TriggerAction>& trigger_action_writer() {
    static const yaml::RecordWriter<TriggerAction> writer({
        yaml::always<&TriggerAction::action_type>("action_type"),
        yaml::omitted<&TriggerAction::params>("params"),
    });
    return writer;
}

const yaml::RecordWriter<Trigger>& trigger_writer() {
    using T = Trigger;
    // A trigger without conditions goes from event straight to actions. A disabled trigger is
    // still written, with enabled as false.
    static const yaml::RecordWriter<T> writer({
        yaml::always<&T::id>("id"),
        yaml::always<&T::name>("name"),
        yaml::always<&T::event>("event"),
        yaml::written_if<&T::conditions, has_conditions>("conditions"),
        yaml::always<&T::actions>("actions"),
        yaml::always<&T::enabled>("enabled"),
    });
    return writer;
}

const yaml::RecordWriter<ProjectSettings>& project_settings_writer() {
    using S = ProjectSettings;
    // Each inherit flag is written whatever its value, so inherit_statuses is stated even when the
    // statuses list is left out. In the same way auto_archive_on_complete stays when
    // auto_archive_after_days is missing.
    static const yaml::RecordWriter<S> writer({
        yaml::always<&S::theme>("theme"),
        yaml::always<&S::default_view_mode>("default_view_mode"),
        yaml::always<&S::show_completed_days>("show_completed_days"),
        yaml::always<&S::epics_expanded_by_default>("epics_expanded_by_default"),
        yaml::always<&S::backlog_sort_by>("backlog_sort_by"),
        yaml::always<&S::saved_completion_filter>("saved_completion_filter"),
        yaml::always<&S::saved_group_by>("saved_group_by"),
        yaml::omitted<&S::saved_label_filters>("saved_label_filters"),
        yaml::omitted<&S::saved_type_filters>("saved_type_filters"),
        yaml::omitted<&S::saved_sorts>("saved_sorts"),
        yaml::always<&S::inherit_assignees>("inherit_assignees"),
        yaml::always<&S::inherit_labels>("inherit_labels"),
        yaml::always<&S::inherit_statuses>("inherit_statuses"),
        yaml::omitted<&S::statuses>("statuses"),
        yaml::omitted<&S::default_channel_id>("default_channel_id"),
        yaml::always<&S::auto_archive_on_complete>("auto_archive_on_complete"),
        yaml::omitted<&S::auto_archive_after_days>("auto_archive_after_days"),
        yaml::omitted<&S::custom_fields>("custom_fields"),
        yaml::omitted<&S::triggers>("triggers"),
    });
    return writer;
}

const yaml::RecordWriter<Project>& project_writer() {
    using P = Project;
    static const yaml::RecordWriter<P> writer({
        yaml::always<&P::id>("id"),
        yaml::always<&P::name>("name"),
        yaml::always<&P::prefix>("prefix"),
        yaml::always<&P::created_at>("created_at"),
        yaml::always<&P::updated_at>("updated_at"),
    });
    return writer;
}

const yaml::RecordWriter<ProjectCounters>& project_counters_writer() {
    using C = ProjectCounters;
    // Each kind has its own counter, and a counter of 0 is written like any other value.
    static const yaml::RecordWriter<C> writer({
        yaml::always<&C::epic>("epic"),
        yaml::always<&C::issue>("issue"),
        yaml::always<&C::bug>("bug"),
        yaml::always<&C::flow>("flow"),
    });
    return writer;
}

const yaml::RecordWriter<ProjectFile>& project_file_writer() {
    using F = ProjectFile;
    // Settings and counters are keys beside project, not inside it, so the Project record can be
    // written without them.
    static const yaml::RecordWriter<F> writer({
        yaml::omitted<&F::varnolith>("varnolith"),
        yaml::always<&F::project>("project"),
        yaml::always<&F::settings>("settings"),
        yaml::always<&F::counters>("counters"),
    });
    return writer;
}

// The counters and times go out as the record holds them; a caller must update them before this
// call.
yaml::YamlText project_file_to_yaml(const ProjectFile& file) { return yaml::to_yaml_text(file); }

}  // namespace varnolith
