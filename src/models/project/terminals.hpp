#pragma once

// The saved terminals of a project (terminals.yaml) and the application's terminal templates
// (agent_templates.yaml).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/enums.hpp"
#include "models/metadata.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct TerminalMeta {
    std::uint64_t id = 0;  // unique within the project while its counter is kept
    std::string name;
    // The start command, or the user's shell for a terminal started without one.
    std::optional<std::string> shell;
    std::optional<std::string> working_directory;
    TerminalColour colour = TerminalColour::Blue;
    TerminalIcon icon = TerminalIcon::Coding;
    // The running terminal's own title. Lives only in memory: never read from or written to a file.
    std::optional<std::string> title;

    bool operator==(const TerminalMeta&) const = default;
};

struct ProjectTerminalsFile {
    std::optional<VarnolithMetadata> varnolith;
    std::uint64_t id_counter = 0;  // the identifier the next new terminal takes
    std::vector<TerminalMeta> terminals;
    std::optional<std::uint64_t> active_id;

    bool operator==(const ProjectTerminalsFile&) const = default;
};

struct AgentTemplate {
    std::string id;
    std::string name;
    TerminalColour colour = TerminalColour::Blue;
    TerminalIcon icon = TerminalIcon::Coding;
    std::optional<std::string> shell;  // none leaves a new terminal's command empty
    Timestamp created_at;
    Timestamp updated_at;

    bool operator==(const AgentTemplate&) const = default;
};

struct AgentTemplatesFile {
    std::optional<VarnolithMetadata> varnolith;
    std::vector<AgentTemplate> templates;

    bool operator==(const AgentTemplatesFile&) const = default;
};

Result<TerminalMeta, yaml::ReadError> deserialize_terminal_meta(const yaml::Node& node);
Result<ProjectTerminalsFile, yaml::ReadError> deserialize_project_terminals_file(
    const yaml::Node& node);
Result<AgentTemplate, yaml::ReadError> deserialize_agent_template(const yaml::Node& node);
Result<AgentTemplatesFile, yaml::ReadError> deserialize_agent_templates_file(
    const yaml::Node& node);

const yaml::RecordReader<TerminalMeta>& terminal_meta_record();
const yaml::RecordReader<ProjectTerminalsFile>& project_terminals_file_record();
const yaml::RecordReader<AgentTemplate>& agent_template_record();
const yaml::RecordReader<AgentTemplatesFile>& agent_templates_file_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::TerminalMeta, varnolith::terminal_meta_record);
VARNOLITH_YAML_RECORD(varnolith::ProjectTerminalsFile, varnolith::project_terminals_file_record);
VARNOLITH_YAML_RECORD(varnolith::AgentTemplate, varnolith::agent_template_record);
VARNOLITH_YAML_RECORD(varnolith::AgentTemplatesFile, varnolith::agent_templates_file_record);
