/*
 * Declares plain value structs for the linking and detail blocks of work items, each with a
 * function that reads it from a YAML node and an accessor for the table behind that reading. The
 * macro lines at the end hand each struct and its table to the YAML layer. The writer tables for
 * work item blocks use the same structs, so a new or renamed member has to be followed through on
 * both the reading and the writing side.
 */
#pragma once

// What ties a work item to other things: its epic, sprint, channel and blocking items, the
// conditions under which it is done, free-text details, web links and attached files. References
// are plain identifiers; reading never checks that they lead anywhere.

#include <optional>
#include <string>
#include <vector>

#include "models/enums.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

// The two blocking lists are independent values: nothing here updates the other item's blocked_by
// when an entry is added to blocks.
struct IssueRelationships {
    std::optional<std::string> epic_id;
    std::optional<std::string> sprint_id;
    std::optional<std::string> channel_id;
    std::vector<std::string> blocks;
    std::vector<std::string> blocked_by;
    yaml::UnknownKeys unknown_keys{};

    // Compares member by member, unknown_keys among them, and lists compare in order: blocks of
    // {"a", "b"} is not equal to {"b", "a"}.
    bool operator==(const IssueRelationships&) const = default;
};

// A bug points at a related issue where an issue points at an epic; there is no member for an
// epic_id here.
struct BugRelationships {
    std::optional<std::string> related_issue_id;
    std::optional<std::string> sprint_id;
    std::optional<std::string> channel_id;
    std::vector<std::string> blocks;
    std::vector<std::string> blocked_by;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const BugRelationships&) const = default;
};

// An issue's epic_id can state the same membership from the other end. The two are separate values
// and can disagree.
struct EpicRelationships {
    std::optional<std::string> channel_id;
    std::vector<std::string> issues;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const EpicRelationships&) const = default;
};

// An empty acceptance_criteria list cannot show whether its key was absent, while
// completion_requirements tells absent text from empty text.
struct Requirements {
    std::vector<std::string> acceptance_criteria;
    std::optional<std::string> completion_requirements;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Requirements&) const = default;
};

struct AdditionalDetails {
    std::optional<std::string> user_journeys;
    std::optional<std::string> key_requirements;
    std::optional<std::string> notes;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const AdditionalDetails&) const = default;
};

struct ExternalLink {
    // The initializer is needed because an enum member without one is left indeterminate in a
    // plain local ExternalLink.
    LinkType link_type = LinkType::Other;
    std::string url;
    std::optional<std::string> title;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const ExternalLink&) const = default;
};

// A file in the item's attachment folder.
struct Attachment {
    std::string filename;
    // When absent, the writer leaves this key out instead of writing null.
    std::optional<std::string> original_path;
    std::optional<std::string> description;
    Timestamp added_at;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Attachment&) const = default;
};

// Each result holds either the block or a ReadError, so check it before using the value.
Result<IssueRelationships, yaml::ReadError> deserialize_issue_relationships(const yaml::Node& node);
Result<BugRelationships, yaml::ReadError> deserialize_bug_relationships(const yaml::Node& node);
Result<EpicRelationships, yaml::ReadError> deserialize_epic_relationships(const yaml::Node& node);
Result<Requirements, yaml::ReadError> deserialize_requirements(const yaml::Node& node);
Result<AdditionalDetails, yaml::ReadError> deserialize_additional_details(const yaml::Node& node);
Result<ExternalLink, yaml::ReadError> deserialize_external_link(const yaml::Node& node);
Result<Attachment, yaml::ReadError> deserialize_attachment(const yaml::Node& node);

const yaml::RecordReader<IssueRelationships>& issue_relationships_record();
const yaml::RecordReader<BugRelationships>& bug_relationships_record();
const yaml::RecordReader<EpicRelationships>& epic_relationships_record();
const yaml::RecordReader<Requirements>& requirements_record();
const yaml::RecordReader<AdditionalDetails>& additional_details_record();
const yaml::RecordReader<ExternalLink>& external_link_record();
const yaml::RecordReader<Attachment>& attachment_record();

}  // namespace varnolith

// These lines stand outside the namespace, hence the full names, and come after the structs and
// accessors they refer to.
VARNOLITH_YAML_RECORD(varnolith::IssueRelationships, varnolith::issue_relationships_record);
VARNOLITH_YAML_RECORD(varnolith::BugRelationships, varnolith::bug_relationships_record);
VARNOLITH_YAML_RECORD(varnolith::EpicRelationships, varnolith::epic_relationships_record);
VARNOLITH_YAML_RECORD(varnolith::Requirements, varnolith::requirements_record);
VARNOLITH_YAML_RECORD(varnolith::AdditionalDetails, varnolith::additional_details_record);
VARNOLITH_YAML_RECORD(varnolith::ExternalLink, varnolith::external_link_record);
VARNOLITH_YAML_RECORD(varnolith::Attachment, varnolith::attachment_record);
