#include <gtest/gtest.h>

#include "item_documents.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// An absent key, an empty value and null all read as none, but {} gives a block that is present
// with its parts empty, and the same form for complexity gives level simple. A quoted '' is text:
// fine for prompt_context, a type error for complexity. In context_files a bare dash counts as a
// mapping without path, while a written null has the wrong type. Repeating level is an error even
// with equal values. Columns include the indent: it and the key take 20 characters in the sequence
// row, so the bracket is at column 21.
const BlockCase support_cases[] = {
    {"absent_is_none", I, "", "issue.ai_agent_support = none\n"},
    {"empty_value_is_none", I, "  ai_agent_support:\n", "issue.ai_agent_support = none\n"},
    {"null_is_none", B, "  ai_agent_support: null", "bug.ai_agent_support = none\n"},
    {"empty_mapping_is_present", I, "  ai_agent_support: {}",
     "issue.ai_agent_support.prompt_context = none\n"
     "issue.ai_agent_support.recommended_skills = []\n"
     "issue.ai_agent_support.implementation_notes = none\n"
     "issue.ai_agent_support.complexity = none\n"
     "issue.ai_agent_support.context_files = []\n"
     "issue.ai_agent_support.verification = none\n"
     "issue.ai_agent_support.handoff = none\n"
     "issue.ai_agent_support.knowledge_packs = []\n"},
    {"sequence", I, "  ai_agent_support: [a]",
     "error: issue.ai_agent_support: invalid type: sequence, expected struct AiAgentSupport at "
     "line "
     "4 column 21"},
    {"quoted_empty_prompt_is_text", I, "  ai_agent_support: {prompt_context: ''}",
     "issue.ai_agent_support.prompt_context = \"\"\n"},
    {"knowledge_packs_in_order", I, "  ai_agent_support: {knowledge_packs: [b-pack, a-pack]}",
     "issue.ai_agent_support.knowledge_packs[0] = \"b-pack\"\n"
     "issue.ai_agent_support.knowledge_packs[1] = \"a-pack\"\n"},
    {"epic_keeps_the_block_as_unknown", E,
     "  ai_agent_support: {prompt_context: x}\n  agent_activity: [1]\n",
     "epic.history = []\nepic.ai_agent_support = {prompt_context: x}\n"
     "epic.agent_activity = [1]\n"},
    // complexity
    {"complexity_empty_mapping", I, "  ai_agent_support: {complexity: {}}",
     "issue.ai_agent_support.complexity.level = simple\n"
     "issue.ai_agent_support.complexity.reasoning = none\n"
     "issue.ai_agent_support.complexity.suggested_approach = none\n"},
    {"complexity_empty_value_is_none", I, "  ai_agent_support:\n    complexity:\n",
     "issue.ai_agent_support.complexity = none\n"},
    {"complexity_quoted_empty", I, "  ai_agent_support: {complexity: ''}",
     "error: issue.ai_agent_support.complexity: invalid type: string \"\", expected struct "
     "Complexity at line 4 column 34"},
    {"level_very_complex", B, "  ai_agent_support: {complexity: {level: very_complex}}",
     "bug.ai_agent_support.complexity.level = very_complex\n"},
    {"level_unknown", I, "  ai_agent_support: {complexity: {level: extreme}}",
     "error: issue.ai_agent_support.complexity.level: unknown variant `extreme`, expected one of "
     "`trivial`, `simple`, `moderate`, `complex`, `very_complex` at line 4 column 42"},
    {"level_repeated", I, "  ai_agent_support: {complexity: {level: simple, level: simple}}",
     "error: issue.ai_agent_support.complexity: duplicate field `level` at line 4 column 34"},
    // context files
    {"context_file_path_only", I, "  ai_agent_support: {context_files: [{path: a.cpp}]}",
     "issue.ai_agent_support.context_files[0].path = \"a.cpp\"\n"
     "issue.ai_agent_support.context_files[0].relevance = required\n"
     "issue.ai_agent_support.context_files[0].description = none\n"},
    {"context_file_without_path", I,
     "  ai_agent_support:\n    context_files:\n      - relevance: reference\n        description: "
     "d\n",
     "error: issue.ai_agent_support.context_files[0]: missing field `path` at line 6 column 9"},
    {"context_file_bare_dash", I, "  ai_agent_support:\n    context_files:\n      -\n",
     "error: issue.ai_agent_support.context_files[0]: missing field `path` at line 6 column 8"},
    {"context_file_null", I, "  ai_agent_support: {context_files: [null]}",
     "error: issue.ai_agent_support.context_files[0]: invalid type: unit value, expected struct "
     "ContextFile at line 4 column 38"},
};

const BlockCase verification_cases[] = {
    {"only_tests_key", I, "  ai_agent_support: {verification: {tests: []}}",
     "issue.ai_agent_support.verification.commands = []\n"
     "issue.ai_agent_support.verification.file_checks = []\n"
     "issue.ai_agent_support.verification.tests = []\n"},
    {"file_check_path_only", I, "  ai_agent_support: {verification: {file_checks: [{path: f}]}}",
     "issue.ai_agent_support.verification.file_checks[0].path = \"f\"\n"
     "issue.ai_agent_support.verification.file_checks[0].exists = true\n"
     "issue.ai_agent_support.verification.file_checks[0].contains = []\n"},
    {"file_check_must_not_exist", I,
     "  ai_agent_support: {verification: {file_checks: [{path: f, exists: false}]}}",
     "issue.ai_agent_support.verification.file_checks[0].exists = false\n"},
    {"test_file_only", B, "  ai_agent_support: {verification: {tests: [{file: t.cpp}]}}",
     "bug.ai_agent_support.verification.tests[0].file = \"t.cpp\"\n"
     "bug.ai_agent_support.verification.tests[0].names = []\n"
     "bug.ai_agent_support.verification.tests[0].must_pass = true\n"},
    {"command_without_command", I,
     "  ai_agent_support:\n    verification:\n      commands:\n        - expected_output: ok\n",
     "error: issue.ai_agent_support.verification.commands[0]: missing field `command` at line 7 "
     "column 11"},
    {"command_unknown_key", I,
     "  ai_agent_support: {verification: {commands: [{command: make, priority: high}]}}",
     "issue.ai_agent_support.verification.commands[0].command = \"make\"\n"
     "issue.ai_agent_support.verification.commands[0].expected_output = none\n"
     "issue.ai_agent_support.verification.commands[0].description = none\n"
     "issue.ai_agent_support.verification.commands[0].priority = high\n"},
    {"handoff_notes_only", I, "  ai_agent_support: {handoff: {notes: over to you}}",
     "issue.ai_agent_support.handoff.previous_agent = none\n"
     "issue.ai_agent_support.handoff.notes = \"over to you\"\n"
     "issue.ai_agent_support.handoff.blockers_encountered = []\n"},
};

// Activity entries under `agent_activity`, each written after "- " at line 5.
const BlockCase activity_cases[] = {
    {"minimal", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: started}\n",
     "issue.agent_activity[0].timestamp = \"2024-01-15T10:30:00Z\"\n"
     "issue.agent_activity[0].agent_id = \"a\"\nissue.agent_activity[0].action = started\n"
     "issue.agent_activity[0].message = none\nissue.agent_activity[0].duration_minutes = none\n"
     "issue.agent_activity[0].files_modified = []\nissue.agent_activity[0].commits = []\n"},
    {"without_timestamp_and_agent", I, "  agent_activity:\n    - {action: started}\n",
     "error: issue.agent_activity[0]: missing field `timestamp` at line 5 column 7"},
    {"without_action", B,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, branch: main}\n",
     "error: bug.agent_activity[0]: missing field `action` at line 5 column 7"},
    {"action_unknown", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: finished}\n",
     "error: issue.agent_activity[0].action: unknown variant `finished`, expected one of "
     "`started`, "
     "`paused`, `resumed`, `completed`, `blocked`, `handed_off` at line 5 column 62"},
    {"duration_null", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: paused, "
     "duration_minutes: null}\n",
     "issue.agent_activity[0].duration_minutes = none\n"},
    {"duration_negative", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: paused, "
     "duration_minutes: -5}\n",
     "issue.agent_activity[0].duration_minutes = -5\n"},
    {"duration_max", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: paused, "
     "duration_minutes: 2147483647}\n",
     "issue.agent_activity[0].duration_minutes = 2147483647\n"},
    {"duration_too_big", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: paused, "
     "duration_minutes: 2147483648}\n",
     "error: issue.agent_activity[0].duration_minutes: invalid value: integer `2147483648`, "
     "expected i32 at line 5 column 88"},
    {"duration_fraction", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: paused, "
     "duration_minutes: 75.5}\n",
     "error: issue.agent_activity[0].duration_minutes: invalid type: floating point `75.5`, "
     "expected i32 at line 5 column 88"},
    {"files_empty_value", I,
     "  agent_activity:\n    - timestamp: 2024-01-15T10:30:00Z\n      agent_id: a\n"
     "      action: completed\n      files_modified:\n",
     "issue.agent_activity[0].files_modified = []\n"},
    {"files_null", I,
     "  agent_activity:\n    - {timestamp: 2024-01-15T10:30:00Z, agent_id: a, action: paused, "
     "files_modified: null}\n",
     "error: issue.agent_activity[0].files_modified: invalid type: unit value, expected a sequence "
     "at line 5 column 86"},
};

// The prefix keeps the rows of this table apart from the other tables given to the same suite, and
// using it twice in this file would not compile. The lambda returns the row name as a std::string
// for the end of the test name, so names must be unique within a table.
INSTANTIATE_TEST_SUITE_P(DeserializeAiAgentSupport, BlockReading, testing::ValuesIn(support_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

INSTANTIATE_TEST_SUITE_P(DeserializeVerification, BlockReading,
                         testing::ValuesIn(verification_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// In the flow form an entry opens at column 7, after four spaces, a dash and a space, and a
// missing field is reported there; timestamp is named first when agent_id is missing too. The
// minutes are an i32: 2147483647 is its largest value and is accepted, 2147483648 is one too many,
// and 75.5 is refused as the wrong type and not rounded. A negative count such as -5 is kept. Null
// means none for duration_minutes, but files_modified refuses it and takes only an empty value as
// an empty list.
INSTANTIATE_TEST_SUITE_P(DeserializeAgentActivity, BlockReading, testing::ValuesIn(activity_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
