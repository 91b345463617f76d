#pragma once

// The detail records of work items: agent support, comments, subtasks, time tracking, watchers,
// agent activity, history and recurrence.

#include "models/work_items/agent_guidance.hpp"
#include "models/work_items/collaboration.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

const yaml::RecordWriter<Complexity>& complexity_writer();
const yaml::RecordWriter<ContextFile>& context_file_writer();
const yaml::RecordWriter<VerificationCommand>& verification_command_writer();
const yaml::RecordWriter<VerificationFileCheck>& verification_file_check_writer();
const yaml::RecordWriter<VerificationTest>& verification_test_writer();
const yaml::RecordWriter<Verification>& verification_writer();
const yaml::RecordWriter<Handoff>& handoff_writer();
// Complexity, verification and handoff are left out when they say nothing beyond the defaults
// and hold no unknown keys.
const yaml::RecordWriter<AiAgentSupport>& ai_agent_support_writer();
const yaml::RecordWriter<AgentActivity>& agent_activity_writer();
const yaml::RecordWriter<Subtask>& subtask_writer();
const yaml::RecordWriter<TimeEntry>& time_entry_writer();
const yaml::RecordWriter<TimeTracking>& time_tracking_writer();
const yaml::RecordWriter<Reaction>& reaction_writer();
const yaml::RecordWriter<Comment>& comment_writer();
const yaml::RecordWriter<Watcher>& watcher_writer();
const yaml::RecordWriter<FieldChange>& field_change_writer();
const yaml::RecordWriter<HistoryEntry>& history_entry_writer();
const yaml::RecordWriter<Recurrence>& recurrence_writer();

// An item writes `time_tracking` only when it holds an estimate, a logged entry or an unknown key.
bool has_time_tracking(const std::optional<TimeTracking>& tracking);

}  // namespace varnolith

VARNOLITH_YAML_WRITER(varnolith::Complexity, varnolith::complexity_writer);
VARNOLITH_YAML_WRITER(varnolith::ContextFile, varnolith::context_file_writer);
VARNOLITH_YAML_WRITER(varnolith::VerificationCommand, varnolith::verification_command_writer);
VARNOLITH_YAML_WRITER(varnolith::VerificationFileCheck, varnolith::verification_file_check_writer);
VARNOLITH_YAML_WRITER(varnolith::VerificationTest, varnolith::verification_test_writer);
VARNOLITH_YAML_WRITER(varnolith::Verification, varnolith::verification_writer);
VARNOLITH_YAML_WRITER(varnolith::Handoff, varnolith::handoff_writer);
VARNOLITH_YAML_WRITER(varnolith::AiAgentSupport, varnolith::ai_agent_support_writer);
VARNOLITH_YAML_WRITER(varnolith::AgentActivity, varnolith::agent_activity_writer);
VARNOLITH_YAML_WRITER(varnolith::Subtask, varnolith::subtask_writer);
VARNOLITH_YAML_WRITER(varnolith::TimeEntry, varnolith::time_entry_writer);
VARNOLITH_YAML_WRITER(varnolith::TimeTracking, varnolith::time_tracking_writer);
VARNOLITH_YAML_WRITER(varnolith::Reaction, varnolith::reaction_writer);
VARNOLITH_YAML_WRITER(varnolith::Comment, varnolith::comment_writer);
VARNOLITH_YAML_WRITER(varnolith::Watcher, varnolith::watcher_writer);
VARNOLITH_YAML_WRITER(varnolith::FieldChange, varnolith::field_change_writer);
VARNOLITH_YAML_WRITER(varnolith::HistoryEntry, varnolith::history_entry_writer);
VARNOLITH_YAML_WRITER(varnolith::Recurrence, varnolith::recurrence_writer);
