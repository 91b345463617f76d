/*
 * Declares the key tables and text conversions for the list documents. Callers that want a whole
 * document use the conversion functions, while the writer functions describe single records and
 * the files around them.
 */
#pragma once

// The label, channel, sprint and assignee documents; labels and assignees are also the
// application-wide lists.

#include "models/metadata_writer.hpp"
#include "models/project/project_lists.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

// Each call returns the same static table, so the reference stays usable after the call and the
// caller does not own it.
const yaml::RecordWriter<Label>& label_writer();
const yaml::RecordWriter<Channel>& channel_writer();
const yaml::RecordWriter<Sprint>& sprint_writer();
const yaml::RecordWriter<Assignee>& assignee_writer();
const yaml::RecordWriter<LabelsFile>& labels_file_writer();
const yaml::RecordWriter<ChannelsFile>& channels_file_writer();
const yaml::RecordWriter<SprintsFile>& sprints_file_writer();
const yaml::RecordWriter<AssigneesFile>& assignees_file_writer();

// A complete file record is expected, with its header already set if the document is to have one.
yaml::YamlText labels_file_to_yaml(const LabelsFile& file);
yaml::YamlText channels_file_to_yaml(const ChannelsFile& file);
yaml::YamlText sprints_file_to_yaml(const SprintsFile& file);
yaml::YamlText assignees_file_to_yaml(const AssigneesFile& file);

}  // namespace varnolith

// These lines let a record be written by its type alone, and the entry types need them as much as
// the file types do.
VARNOLITH_YAML_WRITER(varnolith::Label, varnolith::label_writer);
VARNOLITH_YAML_WRITER(varnolith::Channel, varnolith::channel_writer);
VARNOLITH_YAML_WRITER(varnolith::Sprint, varnolith::sprint_writer);
VARNOLITH_YAML_WRITER(varnolith::Assignee, varnolith::assignee_writer);
VARNOLITH_YAML_WRITER(varnolith::LabelsFile, varnolith::labels_file_writer);
VARNOLITH_YAML_WRITER(varnolith::ChannelsFile, varnolith::channels_file_writer);
VARNOLITH_YAML_WRITER(varnolith::SprintsFile, varnolith::sprints_file_writer);
VARNOLITH_YAML_WRITER(varnolith::AssigneesFile, varnolith::assignees_file_writer);
