/*
 * Holds the in-memory form of a bug document and declares how it is read. The types nest:
 * `BugFile` wraps a `Bug`, which carries `BugDetails`, which may carry an `Environment`. For each
 * type a `deserialize_*` function turns a YAML node into a value or a `ReadError`, and a
 * `*_record` function hands out the reader for its keys. The macros at the end pair each type with
 * that reader function.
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

// The setting in which a bug was seen.
struct Environment {
    std::optional<std::string> os;
    std::optional<std::string> browser;
    std::optional<std::string> device;
    std::optional<std::string> app_version;
    std::optional<std::string> screen_resolution;
    std::optional<std::string> language;
    std::optional<std::string> timezone;
    std::optional<NetworkType> network_type;
    std::optional<std::string> stack_trace;
    // A plain list cannot tell an absent key from an empty one; both leave it empty.
    std::vector<std::string> console_errors;
    std::optional<std::string> reproduction_rate;
    yaml::UnknownKeys unknown_keys{};

    // Compares member by member, `unknown_keys` included. An unset `os` is not equal to an `os`
    // that holds an empty string.
    bool operator==(const Environment&) const = default;
};

// The bug report.
struct BugDetails {
    std::vector<std::string> steps_to_reproduce;
    std::optional<std::string> expected_behaviour;
    std::optional<std::string> actual_behaviour;
    // Unset is a different state from an `Environment` with nothing filled in, and the two compare
    // unequal.
    std::optional<Environment> environment;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const BugDetails&) const = default;
};

// A work item of the bug kind: an issue's keys with a bug report in place of requirements, a
// related issue in place of an epic, no effort estimate and no recurrence.
struct Bug {
    std::string id;
    std::string title;
    std::optional<std::string> description;
    std::vector<std::string> labels;
    std::vector<std::string> tags;
    // Held by value, so code can use it without a presence check, unlike the optional blocks
    // further down.
    Workflow workflow;
    BugDetails bug_details;
    BugRelationships relationships;
    People people;
    BugScheduling scheduling;
    Timestamps timestamps;
    ArchiveInfo archive;
    std::vector<Attachment> attachments;
    std::vector<ExternalLink> external_links;
    std::optional<AdditionalDetails> additional_details;
    std::optional<AiAgentSupport> ai_agent_support;
    std::vector<Subtask> subtasks;
    std::optional<TimeTracking> time_tracking;
    std::vector<Comment> comments;
    std::vector<Watcher> watchers;
    // A map holds each key once and iterates in key order, so the order of the keys in the
    // document is not kept here.
    std::map<std::string, CustomFieldValue> custom_values;
    std::vector<AgentActivity> agent_activity;
    std::vector<HistoryEntry> history;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Bug&) const = default;
};

// The document of one bug: `bugs/<id>.yaml`.
struct BugFile {
    std::optional<VarnolithMetadata> varnolith;
    Bug bug;

    bool operator==(const BugFile&) const = default;
};

Result<Environment, yaml::ReadError> deserialize_environment(const yaml::Node& node);
Result<BugDetails, yaml::ReadError> deserialize_bug_details(const yaml::Node& node);
Result<Bug, yaml::ReadError> deserialize_bug(const yaml::Node& node);
// The document reader, for `read_yaml_document`.
Result<BugFile, yaml::ReadError> deserialize_bug_file(const yaml::Node& node);

const yaml::RecordReader<Environment>& environment_record();
const yaml::RecordReader<BugDetails>& bug_details_record();
const yaml::RecordReader<Bug>& bug_record();
const yaml::RecordReader<BugFile>& bug_file_record();

}  // namespace varnolith

// Stands after the namespace closes, so the type and its reader function are both named in full.
VARNOLITH_YAML_RECORD(varnolith::Environment, varnolith::environment_record);
VARNOLITH_YAML_RECORD(varnolith::BugDetails, varnolith::bug_details_record);
VARNOLITH_YAML_RECORD(varnolith::Bug, varnolith::bug_record);
VARNOLITH_YAML_RECORD(varnolith::BugFile, varnolith::bug_file_record);
