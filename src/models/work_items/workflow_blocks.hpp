#pragma once

// The state blocks of a work item: status, people, planning, flow place, times and archive.
// Issues, bugs and epics have their own variants of the first three; a key that a variant lacks
// is one of its unknown keys. A default-constructed block is the all-empty value that an item takes
// when the block's key is absent (status ""), while a present block, even an empty one, takes
// the per-key defaults of its table (status "backlog").

#include <cstdint>
#include <optional>
#include <string>

#include "models/enums.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

// The status of an item whose status block does not name one.
std::string default_status_id();

struct Workflow {
    std::string status;
    std::optional<Resolution> resolution;
    std::optional<Priority> priority;
    std::optional<std::string> current_progress;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Workflow&) const = default;
};

struct EpicWorkflow {
    std::string status;
    std::optional<Priority> priority;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const EpicWorkflow&) const = default;
};

struct People {
    std::optional<std::string> reporter_id;
    std::optional<std::string> assignee_id;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const People&) const = default;
};

struct EpicPeople {
    std::optional<std::string> reporter_id;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const EpicPeople&) const = default;
};

// An item's place in a flow: the flow, and the item it follows (itself for the first item).
struct FlowPosition {
    std::optional<std::string> id;
    std::optional<std::string> parent;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const FlowPosition&) const = default;
};

struct Scheduling {
    std::optional<EstimatedEffort> estimated_effort;
    std::optional<Date> due_date;
    std::uint32_t position = 0;
    FlowPosition flow;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Scheduling&) const = default;
};

struct BugScheduling {
    std::optional<Date> due_date;
    std::uint32_t position = 0;
    FlowPosition flow;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const BugScheduling&) const = default;
};

struct EpicScheduling {
    std::uint32_t position = 0;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const EpicScheduling&) const = default;
};

struct Timestamps {
    Timestamp created_at;
    Timestamp updated_at;
    std::optional<Timestamp> completed_at;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Timestamps&) const = default;
};

struct ArchiveInfo {
    bool archived = false;
    std::optional<Timestamp> archived_at;
    std::optional<std::string> archived_by;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const ArchiveInfo&) const = default;
};

Result<Workflow, yaml::ReadError> deserialize_workflow(const yaml::Node& node);
Result<EpicWorkflow, yaml::ReadError> deserialize_epic_workflow(const yaml::Node& node);
Result<People, yaml::ReadError> deserialize_people(const yaml::Node& node);
Result<EpicPeople, yaml::ReadError> deserialize_epic_people(const yaml::Node& node);
Result<FlowPosition, yaml::ReadError> deserialize_flow_position(const yaml::Node& node);
Result<Scheduling, yaml::ReadError> deserialize_scheduling(const yaml::Node& node);
Result<BugScheduling, yaml::ReadError> deserialize_bug_scheduling(const yaml::Node& node);
Result<EpicScheduling, yaml::ReadError> deserialize_epic_scheduling(const yaml::Node& node);
Result<Timestamps, yaml::ReadError> deserialize_timestamps(const yaml::Node& node);
Result<ArchiveInfo, yaml::ReadError> deserialize_archive_info(const yaml::Node& node);

const yaml::RecordReader<Workflow>& workflow_record();
const yaml::RecordReader<EpicWorkflow>& epic_workflow_record();
const yaml::RecordReader<People>& people_record();
const yaml::RecordReader<EpicPeople>& epic_people_record();
const yaml::RecordReader<FlowPosition>& flow_position_record();
const yaml::RecordReader<Scheduling>& scheduling_record();
const yaml::RecordReader<BugScheduling>& bug_scheduling_record();
const yaml::RecordReader<EpicScheduling>& epic_scheduling_record();
const yaml::RecordReader<Timestamps>& timestamps_record();
const yaml::RecordReader<ArchiveInfo>& archive_info_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::Workflow, varnolith::workflow_record);
VARNOLITH_YAML_RECORD(varnolith::EpicWorkflow, varnolith::epic_workflow_record);
VARNOLITH_YAML_RECORD(varnolith::People, varnolith::people_record);
VARNOLITH_YAML_RECORD(varnolith::EpicPeople, varnolith::epic_people_record);
VARNOLITH_YAML_RECORD(varnolith::FlowPosition, varnolith::flow_position_record);
VARNOLITH_YAML_RECORD(varnolith::Scheduling, varnolith::scheduling_record);
VARNOLITH_YAML_RECORD(varnolith::BugScheduling, varnolith::bug_scheduling_record);
VARNOLITH_YAML_RECORD(varnolith::EpicScheduling, varnolith::epic_scheduling_record);
VARNOLITH_YAML_RECORD(varnolith::Timestamps, varnolith::timestamps_record);
VARNOLITH_YAML_RECORD(varnolith::ArchiveInfo, varnolith::archive_info_record);
