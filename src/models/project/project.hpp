#pragma once

// project.yaml: who the project is, how it is set up, and the counters new item IDs come from.

#include <cstdint>
#include <optional>
#include <string>

#include "models/metadata.hpp"
#include "models/project/project_settings.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct Project {
    std::string id;  // a version-4 UUID for projects the system creates
    std::string name;
    std::string prefix;  // new item IDs are "{prefix}-{number}"
    Timestamp created_at;
    Timestamp updated_at;

    bool operator==(const Project&) const = default;
};

// The number of the last ID handed out per kind; the next item takes the counter plus one.
struct ProjectCounters {
    std::uint32_t epic = 0;
    std::uint32_t issue = 0;
    std::uint32_t bug = 0;
    std::uint32_t flow = 0;

    bool operator==(const ProjectCounters&) const = default;
};

struct ProjectFile {
    std::optional<VarnolithMetadata> varnolith;
    Project project;
    ProjectSettings settings;
    ProjectCounters counters;

    bool operator==(const ProjectFile&) const = default;
};

Result<ProjectFile, yaml::ReadError> deserialize_project_file(const yaml::Node& node);
Result<Project, yaml::ReadError> deserialize_project(const yaml::Node& node);
Result<ProjectCounters, yaml::ReadError> deserialize_project_counters(const yaml::Node& node);

const yaml::RecordReader<Project>& project_record();
const yaml::RecordReader<ProjectCounters>& project_counters_record();
const yaml::RecordReader<ProjectFile>& project_file_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::Project, varnolith::project_record);
VARNOLITH_YAML_RECORD(varnolith::ProjectCounters, varnolith::project_counters_record);
VARNOLITH_YAML_RECORD(varnolith::ProjectFile, varnolith::project_file_record);
