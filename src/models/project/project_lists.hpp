/*
 * Holds the records as plain values and declares how each is read. A type comes with a `*_record`
 * function that returns its reader, a `deserialize_*` function that runs it and a
 * VARNOLITH_YAML_RECORD line that links type and reader. A new type needs all three, and a new
 * member also needs an entry in the reader's table, or reading leaves it at its initial value.
 */
#pragma once

// The four list documents of a project: labels, channels, sprints and assignees. Each is an
// optional header and one list; `Label` and `Assignee` are also the application-wide lists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/enums.hpp"
#include "models/metadata.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct Label {
    std::string id;
    std::string name;
    std::string colour;  // "#RRGGBB", unchecked until drawn
    std::optional<std::string> description;

    bool operator==(const Label&) const = default;
};

struct Channel {
    std::string id;
    std::string name;
    // Folder name of the channel's items; empty until the project store derives one from `name`.
    std::string alias;
    std::string colour;
    std::optional<std::string> description;
    // Channels without the key all get 0, so values can tie and code that sorts by them needs a
    // second criterion for a fixed order.
    std::uint32_t order = 0;

    bool operator==(const Channel&) const = default;
};

struct Sprint {
    std::string id;
    std::string name;
    // The two dates are independent: a sprint may have only a start, only an end, or neither.
    std::optional<Date> start_date;
    std::optional<Date> end_date;
    bool active = true;

    bool operator==(const Sprint&) const = default;
};

struct Assignee {
    std::string id;
    std::string name;
    // `Person` is just the starting value of an object built in code; the reader declares `type`
    // as a required key.
    AssigneeType type = AssigneeType::Person;
    std::optional<std::string> avatar;  // initials
    std::string alias;
    bool active = true;

    bool operator==(const Assignee&) const = default;
};

// Declares no `operator==`, unlike the records it lists. To compare two files, compare their
// `labels`, where element order counts.
struct LabelsFile {
    std::optional<VarnolithMetadata> varnolith;
    std::vector<Label> labels;
};

struct ChannelsFile {
    std::optional<VarnolithMetadata> varnolith;
    std::vector<Channel> channels;
};

struct SprintsFile {
    std::optional<VarnolithMetadata> varnolith;
    std::vector<Sprint> sprints;
};

struct AssigneesFile {
    std::optional<VarnolithMetadata> varnolith;
    std::vector<Assignee> assignees;
};

Result<Label, yaml::ReadError> deserialize_label(const yaml::Node& node);
Result<Channel, yaml::ReadError> deserialize_channel(const yaml::Node& node);
Result<Sprint, yaml::ReadError> deserialize_sprint(const yaml::Node& node);
Result<Assignee, yaml::ReadError> deserialize_assignee(const yaml::Node& node);

// An empty document is no header and an empty list.
Result<LabelsFile, yaml::ReadError> deserialize_labels_file(const yaml::Node& node);
Result<ChannelsFile, yaml::ReadError> deserialize_channels_file(const yaml::Node& node);
Result<SprintsFile, yaml::ReadError> deserialize_sprints_file(const yaml::Node& node);
Result<AssigneesFile, yaml::ReadError> deserialize_assignees_file(const yaml::Node& node);

// The returned reference is to a shared static, so keep it as a reference and do not try to free
// it.
const yaml::RecordReader<Label>& label_record();
const yaml::RecordReader<Channel>& channel_record();
const yaml::RecordReader<Sprint>& sprint_record();
const yaml::RecordReader<Assignee>& assignee_record();
const yaml::RecordReader<LabelsFile>& labels_file_record();
const yaml::RecordReader<ChannelsFile>& channels_file_record();
const yaml::RecordReader<SprintsFile>& sprints_file_record();
const yaml::RecordReader<AssigneesFile>& assignees_file_record();

}  // namespace varnolith

// These lines stand outside the namespace, so both the type and its reader function are named in
// full.
VARNOLITH_YAML_RECORD(varnolith::Label, varnolith::label_record);
VARNOLITH_YAML_RECORD(varnolith::Channel, varnolith::channel_record);
VARNOLITH_YAML_RECORD(varnolith::Sprint, varnolith::sprint_record);
VARNOLITH_YAML_RECORD(varnolith::Assignee, varnolith::assignee_record);
VARNOLITH_YAML_RECORD(varnolith::LabelsFile, varnolith::labels_file_record);
VARNOLITH_YAML_RECORD(varnolith::ChannelsFile, varnolith::channels_file_record);
VARNOLITH_YAML_RECORD(varnolith::SprintsFile, varnolith::sprints_file_record);
VARNOLITH_YAML_RECORD(varnolith::AssigneesFile, varnolith::assignees_file_record);
