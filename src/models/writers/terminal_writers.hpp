/*
 * Declares the record writers for terminals and templates, singly and as files, with a text
 * function for each of the two file records. The macro lines at the end tie each type to its
 * accessor.
 */
#pragma once

// A project's saved terminals and the application's terminal templates.

#include "models/metadata_writer.hpp"
#include "models/project/terminals.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

// The live `title` is never written.
const yaml::RecordWriter<TerminalMeta>& terminal_meta_writer();
const yaml::RecordWriter<ProjectTerminalsFile>& project_terminals_file_writer();
const yaml::RecordWriter<AgentTemplate>& agent_template_writer();
const yaml::RecordWriter<AgentTemplatesFile>& agent_templates_file_writer();

// The text functions take whole files; a single terminal or template has just its writer.
yaml::YamlText project_terminals_to_yaml(const ProjectTerminalsFile& file);
yaml::YamlText agent_templates_to_yaml(const AgentTemplatesFile& file);

}  // namespace varnolith

VARNOLITH_YAML_WRITER(varnolith::TerminalMeta, varnolith::terminal_meta_writer);
VARNOLITH_YAML_WRITER(varnolith::ProjectTerminalsFile, varnolith::project_terminals_file_writer);
VARNOLITH_YAML_WRITER(varnolith::AgentTemplate, varnolith::agent_template_writer);
VARNOLITH_YAML_WRITER(varnolith::AgentTemplatesFile, varnolith::agent_templates_file_writer);
