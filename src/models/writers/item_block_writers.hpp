/*
 * Gives the YAML layer access to the writer table of each block through one accessor per struct
 * and one macro line per accessor. These are the counterparts of the reader tables declared with
 * the structs, and both sides work on the same types. A new block needs its accessor, its table in
 * the source file and its macro line here.
 */
#pragma once

// The core blocks of work items: workflow, people, scheduling, flow place, timestamps,
// relationships, archive, attachments, links, requirements, details and the bug report.

#include "models/work_items/bug.hpp"
#include "models/work_items/relationship_blocks.hpp"
#include "models/work_items/workflow_blocks.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

// The accessors return references to tables that are built on first use and shared from then on,
// so callers neither own nor copy them.
const yaml::RecordWriter<Workflow>& workflow_writer();
const yaml::RecordWriter<EpicWorkflow>& epic_workflow_writer();
const yaml::RecordWriter<People>& people_writer();
const yaml::RecordWriter<EpicPeople>& epic_people_writer();
const yaml::RecordWriter<FlowPosition>& flow_position_writer();
// Its flow entry holds a FlowPosition, so the layout of that part comes from flow_position_writer.
const yaml::RecordWriter<Scheduling>& scheduling_writer();
const yaml::RecordWriter<BugScheduling>& bug_scheduling_writer();
const yaml::RecordWriter<EpicScheduling>& epic_scheduling_writer();
const yaml::RecordWriter<Timestamps>& timestamps_writer();
const yaml::RecordWriter<ArchiveInfo>& archive_info_writer();
const yaml::RecordWriter<IssueRelationships>& issue_relationships_writer();
const yaml::RecordWriter<BugRelationships>& bug_relationships_writer();
const yaml::RecordWriter<EpicRelationships>& epic_relationships_writer();
const yaml::RecordWriter<Requirements>& requirements_writer();
const yaml::RecordWriter<AdditionalDetails>& additional_details_writer();
const yaml::RecordWriter<ExternalLink>& external_link_writer();
const yaml::RecordWriter<Attachment>& attachment_writer();
const yaml::RecordWriter<Environment>& environment_writer();
// Covers the bug report, with the environment nested as one of its four keys.
const yaml::RecordWriter<BugDetails>& bug_details_writer();

}  // namespace varnolith

// Placed outside the namespace with full names, after the accessors, since each line refers to one
// of them.
VARNOLITH_YAML_WRITER(varnolith::Workflow, varnolith::workflow_writer);
VARNOLITH_YAML_WRITER(varnolith::EpicWorkflow, varnolith::epic_workflow_writer);
VARNOLITH_YAML_WRITER(varnolith::People, varnolith::people_writer);
VARNOLITH_YAML_WRITER(varnolith::EpicPeople, varnolith::epic_people_writer);
// Both Scheduling and BugScheduling contain this type, so a change to its table shows up in either
// block.
VARNOLITH_YAML_WRITER(varnolith::FlowPosition, varnolith::flow_position_writer);
VARNOLITH_YAML_WRITER(varnolith::Scheduling, varnolith::scheduling_writer);
VARNOLITH_YAML_WRITER(varnolith::BugScheduling, varnolith::bug_scheduling_writer);
VARNOLITH_YAML_WRITER(varnolith::EpicScheduling, varnolith::epic_scheduling_writer);
VARNOLITH_YAML_WRITER(varnolith::Timestamps, varnolith::timestamps_writer);
VARNOLITH_YAML_WRITER(varnolith::ArchiveInfo, varnolith::archive_info_writer);
VARNOLITH_YAML_WRITER(varnolith::IssueRelationships, varnolith::issue_relationships_writer);
VARNOLITH_YAML_WRITER(varnolith::BugRelationships, varnolith::bug_relationships_writer);
VARNOLITH_YAML_WRITER(varnolith::EpicRelationships, varnolith::epic_relationships_writer);
VARNOLITH_YAML_WRITER(varnolith::Requirements, varnolith::requirements_writer);
VARNOLITH_YAML_WRITER(varnolith::AdditionalDetails, varnolith::additional_details_writer);
VARNOLITH_YAML_WRITER(varnolith::ExternalLink, varnolith::external_link_writer);
VARNOLITH_YAML_WRITER(varnolith::Attachment, varnolith::attachment_writer);
// Environment is written as a part of BugDetails, which has its own line below.
VARNOLITH_YAML_WRITER(varnolith::Environment, varnolith::environment_writer);
VARNOLITH_YAML_WRITER(varnolith::BugDetails, varnolith::bug_details_writer);
