/*
 * Offers two levels of access to the documents: the conversion functions turn a complete file
 * record into text, and the writer functions expose the key tables behind them. The registrations
 * at the end link each record type to its table.
 */
#pragma once

// The documents of issues, bugs, epics and flows.

#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/flow.hpp"
#include "models/work_items/issue.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

// The returned reference names a static object that the function owns, so callers may keep it but
// must not delete it.
const yaml::RecordWriter<Issue>& issue_writer();
const yaml::RecordWriter<IssueFile>& issue_file_writer();
const yaml::RecordWriter<Bug>& bug_writer();
const yaml::RecordWriter<BugFile>& bug_file_writer();
const yaml::RecordWriter<Epic>& epic_writer();
const yaml::RecordWriter<EpicFile>& epic_file_writer();
const yaml::RecordWriter<Flow>& flow_writer();
const yaml::RecordWriter<FlowFile>& flow_file_writer();

yaml::YamlText issue_file_to_yaml(const IssueFile& file);
yaml::YamlText bug_file_to_yaml(const BugFile& file);
yaml::YamlText epic_file_to_yaml(const EpicFile& file);
yaml::YamlText flow_file_to_yaml(const FlowFile& file);

}  // namespace varnolith

// The registrations stand outside the namespace and therefore use full names. A new record type
// needs its own line here.
VARNOLITH_YAML_WRITER(varnolith::Issue, varnolith::issue_writer);
VARNOLITH_YAML_WRITER(varnolith::IssueFile, varnolith::issue_file_writer);
VARNOLITH_YAML_WRITER(varnolith::Bug, varnolith::bug_writer);
VARNOLITH_YAML_WRITER(varnolith::BugFile, varnolith::bug_file_writer);
VARNOLITH_YAML_WRITER(varnolith::Epic, varnolith::epic_writer);
VARNOLITH_YAML_WRITER(varnolith::EpicFile, varnolith::epic_file_writer);
VARNOLITH_YAML_WRITER(varnolith::Flow, varnolith::flow_writer);
VARNOLITH_YAML_WRITER(varnolith::FlowFile, varnolith::flow_file_writer);
