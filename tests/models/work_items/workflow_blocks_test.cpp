/*
 * Checks how the workflow, people, scheduling, timestamps and archive blocks of issues, bugs and
 * epics are read, and holds the one TEST_P that BlockReading has. That test runs over the tables
 * registered at the end of this file and over those in relationship_blocks_test.cpp. A row gives
 * the item kind and the lines to place under it; read_item completes the document and reads it,
 * and expect_outcome compares a full error or looks for adjacent dump lines. A second TEST_P on
 * the same class would run over all of these tables too.
 */
#include <gtest/gtest.h>

#include "item_documents.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Unknown keys alone still make the block present, so the status becomes "backlog". Status is
// plain text, where an empty value gives "" and null gives "null"; priority is optional, so an
// empty value or `~` gives none, but the quoted 'null' is an unknown variant. A tag may name the
// variant, as in `!low ~`, provided the value behind it is null: `!high high` fails at the value,
// column 24. An unknown tag is reported for the whole block at column 13, without `.priority` in
// the path. Epics declare only status and priority and keep the other two as unknown.
const BlockCase workflow_cases[] = {
    // An absent block is all-empty; a present one, however empty, takes the key defaults.
    {"absent_is_all_empty", I, "",
     "issue.workflow.status = \"\"\nissue.workflow.resolution = none\n"
     "issue.workflow.priority = none\nissue.workflow.current_progress = none\n"},
    {"empty_value_is_backlog", I, "  workflow:\n",
     "issue.workflow.status = \"backlog\"\nissue.workflow.resolution = none\n"
     "issue.workflow.priority = none\nissue.workflow.current_progress = none\n"},
    {"empty_mapping_is_backlog", I, "  workflow: {}", "issue.workflow.status = \"backlog\"\n"},
    {"only_unknown_keys_is_backlog", I, "  workflow: {state: done, severity: 1}",
     "issue.workflow.status = \"backlog\"\nissue.workflow.resolution = none\n"
     "issue.workflow.priority = none\nissue.workflow.current_progress = none\n"
     "issue.workflow.state = done\nissue.workflow.severity = 1\n"},
    {"status_and_priority", I, "  workflow: {status: in-progress, priority: high}",
     "issue.workflow.status = \"in-progress\"\nissue.workflow.resolution = none\n"
     "issue.workflow.priority = high\nissue.workflow.current_progress = none\n"},
    {"status_empty_is_empty_text", I, "  workflow:\n    status:\n",
     "issue.workflow.status = \"\"\n"},
    {"status_null_is_text", I, "  workflow: {status: null}", "issue.workflow.status = \"null\"\n"},
    {"priority_empty_is_none", I, "  workflow:\n    priority:\n",
     "issue.workflow.priority = none\n"},
    {"priority_tilde_is_none", I, "  workflow: {priority: ~}", "issue.workflow.priority = none\n"},
    {"priority_quoted", I, "  workflow: {priority: 'critical'}",
     "issue.workflow.priority = critical\n"},
    {"priority_tagged", I, "  workflow: {priority: !low ~}", "issue.workflow.priority = low\n"},
    {"priority_tagged_unknown", I, "  workflow: {priority: !urgent ~}",
     "error: issue.workflow: unknown variant `urgent`, expected one of `low`, `medium`, `high`, "
     "`critical` at line 4 column 13"},
    {"priority_tagged_with_text", I, "  workflow: {priority: !high high}",
     "error: issue.workflow.priority: invalid value: string \"high\", expected null at line 4 "
     "column 24"},
    {"priority_quoted_null", I, "  workflow: {priority: 'null'}",
     "error: issue.workflow.priority: unknown variant `null`, expected one of `low`, `medium`, "
     "`high`, `critical` at line 4 column 24"},
    {"resolution_unknown", I, "  workflow: {resolution: done}",
     "error: issue.workflow.resolution: unknown variant `done`, expected one of `fixed`, "
     "`wont_fix`, `duplicate`, `cannot_reproduce`, `by_design`, `obsolete` at line 4 column 26"},
    {"null_block", I, "  workflow: null",
     "error: issue.workflow: invalid type: unit value, expected struct Workflow at line 4 column "
     "13"},
    {"repeated_status", I, "  workflow: {status: a, status: a}",
     "error: issue.workflow: duplicate field `status` at line 4 column 13"},
    {"bug_absent_is_all_empty", B, "", "bug.workflow.status = \"\"\n"},
    {"bug_empty_value_is_backlog", B, "  workflow:\n", "bug.workflow.status = \"backlog\"\n"},
    {"epic_absent_is_all_empty", E, "",
     "epic.workflow.status = \"\"\nepic.workflow.priority = none\n"},
    {"epic_empty_value_is_backlog", E, "  workflow:\n",
     "epic.workflow.status = \"backlog\"\nepic.workflow.priority = none\n"},
    {"epic_keeps_issue_only_keys_as_unknown", E,
     "  workflow: {resolution: fixed, current_progress: Working, priority: low}",
     "epic.workflow.status = \"backlog\"\nepic.workflow.priority = low\n"
     "epic.workflow.resolution = fixed\nepic.workflow.current_progress = Working\n"
     "epic.relationships"},
};

// Position is an unsigned 32-bit number that defaults to 0. The largest value, 4294967295, is
// read; one more or -1 is an invalid value, and 1.5 is an invalid type. A due date is a date
// alone, so the time in 2024-01-15T10:30:00Z is trailing input. An undeclared `flow_id` does not
// fill `flow.id`, which stays none, and a parent may be given without an id. The flow mapping
// accepts nulls inside but not in its own place. Quotes tell declared text from unknown keys: the
// epic's assignee_id is dumped bare, its reporter_id quoted.
const BlockCase people_and_scheduling_cases[] = {
    {"people_absent", I, "", "issue.people.reporter_id = none\nissue.people.assignee_id = none\n"},
    {"people_filled", I, "  people: {reporter_id: alice, assignee_id: claude-code}",
     "issue.people.reporter_id = \"alice\"\nissue.people.assignee_id = \"claude-code\"\n"},
    {"people_tilde", I, "  people: ~",
     "error: issue.people: invalid type: unit value, expected struct People at line 4 column 11"},
    {"epic_people_keeps_assignee_as_unknown", E,
     "  people: {reporter_id: alice, assignee_id: claude-code}",
     "epic.people.reporter_id = \"alice\"\nepic.people.assignee_id = claude-code\n"
     "epic.scheduling.position = 0\n"},
    {"scheduling_empty_value", I, "  scheduling:\n",
     "issue.scheduling.estimated_effort = none\nissue.scheduling.due_date = none\n"
     "issue.scheduling.position = 0\nissue.scheduling.flow.id = none\n"
     "issue.scheduling.flow.parent = none\n"},
    {"scheduling_sequence", I, "  scheduling: []",
     "error: issue.scheduling: invalid type: sequence, expected struct Scheduling at line 4 column "
     "15"},
    {"scheduling_filled", I,
     "  scheduling: {estimated_effort: large, due_date: 2024-01-15, position: 4294967295}",
     "issue.scheduling.estimated_effort = large\nissue.scheduling.due_date = \"2024-01-15\"\n"
     "issue.scheduling.position = 4294967295\n"},
    {"scheduling_unknown_keys", I, "  scheduling: {total_hours: 3, flow_id: F-1, position: 2}",
     "issue.scheduling.position = 2\nissue.scheduling.flow.id = none\n"
     "issue.scheduling.flow.parent = none\nissue.scheduling.total_hours = 3\n"
     "issue.scheduling.flow_id = F-1\n"},
    {"bug_scheduling_keeps_effort_as_unknown", B,
     "  scheduling: {estimated_effort: small, position: 3}",
     "bug.scheduling.due_date = none\nbug.scheduling.position = 3\nbug.scheduling.flow.id = "
     "none\nbug.scheduling.flow.parent = none\nbug.scheduling.estimated_effort = small\n"},
    {"epic_scheduling_keeps_due_date_as_unknown", E,
     "  scheduling: {position: 9, due_date: 2024-01-01}",
     "epic.scheduling.position = 9\nepic.scheduling.due_date = 2024-01-01\nepic.timestamps"},
    {"position_negative", I, "  scheduling: {position: -1}",
     "error: issue.scheduling.position: invalid value: integer `-1`, expected u32 at line 4 column "
     "26"},
    {"position_too_big", I, "  scheduling: {position: 4294967296}",
     "error: issue.scheduling.position: invalid value: integer `4294967296`, expected u32 at line "
     "4 "
     "column 26"},
    {"position_fraction", I, "  scheduling: {position: 1.5}",
     "error: issue.scheduling.position: invalid type: floating point `1.5`, expected u32 at line 4 "
     "column 26"},
    {"position_repeated", I, "  scheduling: {position: 1, position: 2}",
     "error: issue.scheduling: duplicate field `position` at line 4 column 15"},
    {"due_date_with_time", I, "  scheduling: {due_date: 2024-01-15T10:30:00Z}",
     "error: issue.scheduling.due_date: trailing input at line 4 column 26"},
    {"due_date_null", I, "  scheduling: {due_date: null}", "issue.scheduling.due_date = none\n"},
    {"flow_empty_value", I, "  scheduling:\n    flow:\n",
     "issue.scheduling.flow.id = none\nissue.scheduling.flow.parent = none\n"},
    {"flow_nulls", I, "  scheduling: {flow: {id: null, parent: null}}",
     "issue.scheduling.flow.id = none\nissue.scheduling.flow.parent = none\n"},
    {"flow_filled", I, "  scheduling: {flow: {id: FLOW-001, parent: PQ-001}}",
     "issue.scheduling.flow.id = \"FLOW-001\"\nissue.scheduling.flow.parent = \"PQ-001\"\n"},
    {"flow_parent_without_id", B, "  scheduling: {flow: {parent: X}}",
     "bug.scheduling.flow.id = none\nbug.scheduling.flow.parent = \"X\"\n"},
    {"flow_null", I, "  scheduling: {flow: null}",
     "error: issue.scheduling.flow: invalid type: unit value, expected struct FlowPosition at line "
     "4 "
     "column 22"},
};

// Rows that write `timestamps:` replace the block item_with would add, which is what allows an
// incomplete one to be tested. `created_at` is checked before `updated_at`, so an empty block
// names the former. Times may use a space or `t` as separator, a lowercase `z` and an offset
// without a colon; they are dumped in UTC, so 12:30:00.5+0200 becomes 10:30:00.500Z. A missing
// offset is an error at the value, column 28. For archive, an empty value takes the defaults but
// the quoted '' is a string and fails. The word `yes` is a string too, not a boolean.
const BlockCase time_and_archive_cases[] = {
    {"timestamps_empty_value", I, "  timestamps:\n",
     "error: issue.timestamps: missing field `created_at` at line 4 column 14"},
    {"timestamps_without_created", I, "  timestamps: {updated_at: 2024-01-15T10:30:00Z}",
     "error: issue.timestamps: missing field `created_at` at line 4 column 15"},
    {"timestamps_without_updated", I, "  timestamps: {created_at: 2024-01-15T10:30:00Z}",
     "error: issue.timestamps: missing field `updated_at` at line 4 column 15"},
    {"timestamps_repeated", I,
     "  timestamps: {created_at: 2024-01-15T10:30:00Z, created_at: 2024-01-15T10:30:00Z}",
     "error: issue.timestamps: duplicate field `created_at` at line 4 column 15"},
    {"timestamps_offset_to_utc", I,
     "  timestamps:\n    created_at: 2024-01-15T12:30:00+02:00\n    updated_at: 2024-01-15 "
     "10:30:00z\n"
     "    completed_at: 2024-01-15t12:30:00.5+0200\n",
     "issue.timestamps.created_at = \"2024-01-15T10:30:00Z\"\n"
     "issue.timestamps.updated_at = \"2024-01-15T10:30:00Z\"\n"
     "issue.timestamps.completed_at = \"2024-01-15T10:30:00.500Z\"\n"},
    {"completed_at_null", I,
     "  timestamps: {created_at: 2024-01-15T10:30:00Z, updated_at: 2024-01-15T10:30:00Z, "
     "completed_at: null}",
     "issue.timestamps.completed_at = none\n"},
    {"created_at_without_offset", I,
     "  timestamps: {created_at: 2024-01-15T10:30:00, updated_at: 2024-01-15T10:30:00Z}",
     "error: issue.timestamps.created_at: premature end of input at line 4 column 28"},
    {"archive_empty_value", I, "  archive:\n",
     "issue.archive.archived = false\nissue.archive.archived_at = none\n"
     "issue.archive.archived_by = none\n"},
    {"archive_archived_only", E, "  archive: {archived: true}",
     "epic.archive.archived = true\nepic.archive.archived_at = none\nepic.archive.archived_by = "
     "none\n"},
    {"archive_quoted_empty", I, "  archive: ''",
     "error: issue.archive: invalid type: string \"\", expected struct ArchiveInfo at line 4 "
     "column 12"},
    {"archived_yes", B, "  archive: {archived: yes}",
     "error: bug.archive.archived: invalid type: string \"yes\", expected a boolean at line 4 "
     "column 23"},
};

// The one test that every block table of the work-item records runs.
TEST_P(BlockReading, ReadsAsWritten) {
    // The expected text depends on the row's kind, because paths begin with issue, bug or epic. A
    // row whose `extra` is empty still reads a valid item, which is how absent blocks are tested.
    expect_outcome(read_item(GetParam().kind, GetParam().extra), GetParam().expected);
}

// Registration order in the file doesn't matter to GoogleTest: tables are matched with the TEST_P
// by class, when the tests are set up.
INSTANTIATE_TEST_SUITE_P(DeserializeWorkflow, BlockReading, testing::ValuesIn(workflow_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// People rows share this table and so run under the scheduling prefix; look for them there when
// filtering by name.
INSTANTIATE_TEST_SUITE_P(DeserializeScheduling, BlockReading,
                         testing::ValuesIn(people_and_scheduling_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Archive rows run under this prefix as well. Row names need to be unique only within their table.
INSTANTIATE_TEST_SUITE_P(DeserializeTimestamps, BlockReading,
                         testing::ValuesIn(time_and_archive_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Checks the function directly, apart from any document. The same text is expected from a workflow
// block that is present without a status, but not from an absent block, whose status is "".
// Changing the default therefore breaks the backlog rows above as well.
TEST(DefaultStatusId, IsBacklog) { EXPECT_EQ(default_status_id(), "backlog"); }

}  // namespace
}  // namespace varnolith::test
