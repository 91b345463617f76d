/*
 * Defines the issue, the widest of the work item types, and the document that wraps it. Reading
 * starts from an `IssueFile`, whose `issue` member is filled from the nested node, and its blocks
 * are built from types shared with bugs and epics. The macros at the end pair both structs with
 * their reader functions.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/custom_field_value.hpp"
#include "models/metadata.hpp"
#include "models/work_items/agent_guidance.hpp"
#include "models/work_items/collaboration.hpp"
#include "models/work_items/relationship_blocks.hpp"
#include "models/work_items/workflow_blocks.hpp"

namespace varnolith {

// A work item of the issue kind. Absent blocks hold their all-empty value (an issue without a
// `workflow` key has the empty status, not "backlog").
struct Issue {
    std::string id;
    std::string title;
    std::optional<std::string> description;
    std::vector<std::string> labels;
    std::vector<std::string> tags;
    Workflow workflow;
    Requirements requirements;
    IssueRelationships relationships;
    People people;
    Scheduling scheduling;
    Timestamps timestamps;
    ArchiveInfo archive;
    std::vector<Attachment> attachments;
    std::vector<ExternalLink> external_links;
    // Optional, so an issue without this block can be told from one whose block is there but
    // empty. That is not possible for `requirements` or `workflow`.
    std::optional<AdditionalDetails> additional_details;
    std::optional<AiAgentSupport> ai_agent_support;
    std::vector<Subtask> subtasks;
    std::optional<TimeTracking> time_tracking;
    std::vector<Comment> comments;
    std::vector<Watcher> watchers;
    std::map<std::string, CustomFieldValue> custom_values;
    std::vector<AgentActivity> agent_activity;
    // Two steps decide whether an issue repeats: this must be set, and its `enabled` flag must be
    // true, as it starts out false.
    std::optional<Recurrence> recurrence;
    std::vector<HistoryEntry> history;
    yaml::UnknownKeys unknown_keys{};

    // Covers the history and agent activity as well, so adding an entry makes an otherwise
    // identical issue unequal.
    bool operator==(const Issue&) const = default;
};

// The document of one issue: `issues/<id>.yaml`.
struct IssueFile {
    std::optional<VarnolithMetadata> varnolith;
    Issue issue;

    bool operator==(const IssueFile&) const = default;
};

Result<Issue, yaml::ReadError> deserialize_issue(const yaml::Node& node);
// The document reader, for `read_yaml_document`.
Result<IssueFile, yaml::ReadError> deserialize_issue_file(const yaml::Node& node);

const yaml::RecordReader<Issue>& issue_record();
const yaml::RecordReader<IssueFile>& issue_file_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::Issue, varnolith::issue_record);
VARNOLITH_YAML_RECORD(varnolith::IssueFile, varnolith::issue_file_record);
