/*
 * Defines the value types for an epic and the document around it, with the functions that read
 * them. `EpicFile` adds optional metadata to one `Epic`, whose blocks and lists come from the
 * shared work item headers. The macros at the end pair both types with their readers.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/custom_field_value.hpp"
#include "models/metadata.hpp"
#include "models/work_items/collaboration.hpp"
#include "models/work_items/relationship_blocks.hpp"
#include "models/work_items/workflow_blocks.hpp"

namespace varnolith {

// A work item that groups issues: a subset of an issue's keys, with its own smaller blocks.
struct Epic {
    std::string id;
    std::string title;
    std::optional<std::string> description;
    std::vector<std::string> labels;
    std::vector<std::string> tags;
    EpicWorkflow workflow;
    // An epic's own type, which lists its `issues`; issues in turn name an `epic_id`, so the link
    // can be written on both sides.
    EpicRelationships relationships;
    EpicPeople people;
    EpicScheduling scheduling;
    Timestamps timestamps;
    ArchiveInfo archive;
    std::vector<ExternalLink> external_links;
    std::vector<Subtask> subtasks;
    // Unset means that the document has no tracking block, while a set value may still have an
    // empty log.
    std::optional<TimeTracking> time_tracking;
    std::vector<Comment> comments;
    std::vector<Watcher> watchers;
    std::map<std::string, CustomFieldValue> custom_values;
    std::vector<HistoryEntry> history;
    yaml::UnknownKeys unknown_keys{};

    // Compares nested lists too, so two epics with the same comments in a different order are
    // unequal.
    bool operator==(const Epic&) const = default;
};

// The document of one epic: `epics/<id>.yaml`.
struct EpicFile {
    std::optional<VarnolithMetadata> varnolith;
    Epic epic;

    bool operator==(const EpicFile&) const = default;
};

Result<Epic, yaml::ReadError> deserialize_epic(const yaml::Node& node);
// The document reader, for `read_yaml_document`.
Result<EpicFile, yaml::ReadError> deserialize_epic_file(const yaml::Node& node);

const yaml::RecordReader<Epic>& epic_record();
const yaml::RecordReader<EpicFile>& epic_file_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::Epic, varnolith::epic_record);
VARNOLITH_YAML_RECORD(varnolith::EpicFile, varnolith::epic_file_record);
