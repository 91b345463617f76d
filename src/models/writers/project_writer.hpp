/*
 * Declares, for the records that make up a project file, accessors that return a shared record
 * writer, and one function that turns a whole ProjectFile into text. The macro lines at the end
 * pair each record type with its accessor, and every accessor declared here has such a line.
 */
#pragma once

// project.yaml: the project, its settings and its counters.

#include "models/metadata_writer.hpp"
#include "models/project/project.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

const yaml::RecordWriter<SortCriterion>& sort_criterion_writer();
const yaml::RecordWriter<CustomFieldDefinition>& custom_field_definition_writer();
const yaml::RecordWriter<TriggerConditions>& trigger_conditions_writer();
const yaml::RecordWriter<TriggerAction>& trigger_action_writer();
const yaml::RecordWriter<Trigger>& trigger_writer();
const yaml::RecordWriter<ProjectSettings>& project_settings_writer();
const yaml::RecordWriter<Project>& project_writer();
const yaml::RecordWriter<ProjectCounters>& project_counters_writer();
const yaml::RecordWriter<ProjectFile>& project_file_writer();

// Text for a complete ProjectFile. The smaller records have no text function of their own here;
// they offer just their writers.
yaml::YamlText project_file_to_yaml(const ProjectFile& file);

}  // namespace varnolith

// These lines stand after the namespace closes, so both type and accessor are written with their
// full names.
VARNOLITH_YAML_WRITER(varnolith::SortCriterion, varnolith::sort_criterion_writer);
VARNOLITH_YAML_WRITER(varnolith::CustomFieldDefinition, varnolith::custom_field_definition_writer);
VARNOLITH_YAML_WRITER(varnolith::TriggerConditions, varnolith::trigger_conditions_writer);
VARNOLITH_YAML_WRITER(varnolith::TriggerAction, varnolith::trigger_action_writer);
VARNOLITH_YAML_WRITER(varnolith::Trigger, varnolith::trigger_writer);
VARNOLITH_YAML_WRITER(varnolith::ProjectSettings, varnolith::project_settings_writer);
VARNOLITH_YAML_WRITER(varnolith::Project, varnolith::project_writer);
VARNOLITH_YAML_WRITER(varnolith::ProjectCounters, varnolith::project_counters_writer);
VARNOLITH_YAML_WRITER(varnolith::ProjectFile, varnolith::project_file_writer);
