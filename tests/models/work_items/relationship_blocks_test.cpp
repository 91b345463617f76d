#include <gtest/gtest.h>

#include "item_documents.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Each kind declares its own keys: issues have epic_id, bugs related_issue_id, epics only
// channel_id and issues. A key of another kind is kept as unknown and dumped last without quotes,
// as in `bug.relationships.epic_id = EPIC-001`. The epic row ends in a bare `epic.people`, which
// shows that the next block follows directly, with no further line between. Lists keep repeated
// ids and turn scalars into text, so `[12, null, '']` gives "12", "null" and "". In `{blocks:
// null}` the error is at column 27, where the null starts, but a repeated key is reported at the
// block's brace, column 18.
const BlockCase relationship_cases[] = {
    {"empty_value", I, "  relationships:\n",
     "issue.relationships.epic_id = none\nissue.relationships.sprint_id = none\n"
     "issue.relationships.channel_id = none\nissue.relationships.blocks = []\n"
     "issue.relationships.blocked_by = []\n"},
    {"empty_mapping", B, "  relationships: {}",
     "bug.relationships.related_issue_id = none\nbug.relationships.sprint_id = none\n"
     "bug.relationships.channel_id = none\nbug.relationships.blocks = []\n"
     "bug.relationships.blocked_by = []\n"},
    {"channel_and_blocks", I,
     "  relationships: {channel_id: development, blocks: [PQ-002, PQ-003]}",
     "issue.relationships.epic_id = none\nissue.relationships.sprint_id = none\n"
     "issue.relationships.channel_id = \"development\"\nissue.relationships.blocks[0] = "
     "\"PQ-002\"\n"
     "issue.relationships.blocks[1] = \"PQ-003\"\nissue.relationships.blocked_by = []\n"},
    {"bug_keeps_epic_id_as_unknown", B,
     "  relationships: {epic_id: EPIC-001, related_issue_id: PQ-1}",
     "bug.relationships.related_issue_id = \"PQ-1\"\nbug.relationships.sprint_id = none\n"
     "bug.relationships.channel_id = none\nbug.relationships.blocks = []\n"
     "bug.relationships.blocked_by = []\nbug.relationships.epic_id = EPIC-001\n"},
    {"epic_keeps_blocks_as_unknown", E,
     "  relationships: {blocks: [PQ-1], issues: [PQ-001, PQ-001]}",
     "epic.relationships.channel_id = none\nepic.relationships.issues[0] = \"PQ-001\"\n"
     "epic.relationships.issues[1] = \"PQ-001\"\nepic.relationships.blocks = [PQ-1]\n"
     "epic.people"},
    {"unknown_keys_kept_after_declared", I,
     "  relationships: {severity: high, flow_id: F-1, sprint_id: s1}",
     "issue.relationships.sprint_id = \"s1\"\nissue.relationships.channel_id = none\n"
     "issue.relationships.blocks = []\nissue.relationships.blocked_by = []\n"
     "issue.relationships.severity = high\nissue.relationships.flow_id = F-1\n"},
    {"scalar_elements_are_text", I, "  relationships: {blocked_by: [12, null, '']}",
     "issue.relationships.blocked_by[0] = \"12\"\nissue.relationships.blocked_by[1] = \"null\"\n"
     "issue.relationships.blocked_by[2] = \"\"\n"},
    {"blocks_empty_value", I, "  relationships:\n    blocks:\n",
     "issue.relationships.blocks = []\n"},
    {"blocks_null", I, "  relationships: {blocks: null}",
     "error: issue.relationships.blocks: invalid type: unit value, expected a sequence at line 4 "
     "column 27"},
    {"blocks_scalar", I, "  relationships: {blocks: PQ-002}",
     "error: issue.relationships.blocks: invalid type: string \"PQ-002\", expected a sequence at "
     "line 4 column 27"},
    {"blocks_mapping_element", I, "  relationships: {blocks: [{id: PQ-1}]}",
     "error: issue.relationships.blocks[0]: invalid type: map, expected a string at line 4 column "
     "28"},
    {"null_block", I, "  relationships: null",
     "error: issue.relationships: invalid type: unit value, expected struct IssueRelationships at "
     "line 4 column 18"},
    {"repeated_channel", E, "  relationships: {channel_id: a, channel_id: b}",
     "error: epic.relationships: duplicate field `channel_id` at line 4 column 18"},
};

const BlockCase requirement_cases[] = {
    {"absent", I, "",
     "issue.requirements.acceptance_criteria = []\n"
     "issue.requirements.completion_requirements = none\n"},
    {"two_criteria", I,
     "  requirements:\n    acceptance_criteria:\n      - User can log in\n"
     "      - 'Errors: shown'\n",
     "issue.requirements.acceptance_criteria[0] = \"User can log in\"\n"
     "issue.requirements.acceptance_criteria[1] = \"Errors: shown\"\n"},
    {"criterion_as_mapping", I,
     "  requirements:\n    acceptance_criteria:\n      - text: User can log in\n        done: "
     "true\n",
     "error: issue.requirements.acceptance_criteria[0]: invalid type: map, expected a string at "
     "line 6 column 9"},
    {"completion_null", I, "  requirements: {completion_requirements: null}",
     "issue.requirements.completion_requirements = none\n"},
    {"completion_as_list", I, "  requirements: {completion_requirements: [a, b]}",
     "error: issue.requirements.completion_requirements: invalid type: sequence, expected a string "
     "at line 4 column 43"},
    {"sequence_block", I, "  requirements: []",
     "error: issue.requirements: invalid type: sequence, expected struct Requirements at line 4 "
     "column 17"},
    {"bug_keeps_requirements_as_unknown", B, "  requirements: [not, read]",
     "bug.history = []\nbug.requirements = [not, read]\n"},
};

// Unlike relationships, this whole block is optional. Absent, empty and `~` all give the single
// line `issue.additional_details = none` (or its bug form), while `{}` counts as present and dumps
// three fields, each none. Code that tests for presence therefore sees a difference between an
// empty value and an empty mapping. Plain text is not taken as notes; it is a type error.
const BlockCase details_cases[] = {
    {"absent_is_none", I, "", "issue.additional_details = none\n"},
    {"empty_value_is_none", B, "  additional_details:\n", "bug.additional_details = none\n"},
    {"tilde_is_none", I, "  additional_details: ~", "issue.additional_details = none\n"},
    {"empty_mapping_is_present", I, "  additional_details: {}",
     "issue.additional_details.user_journeys = none\n"
     "issue.additional_details.key_requirements = none\nissue.additional_details.notes = none\n"},
    {"notes_only", I, "  additional_details: {notes: see logs}",
     "issue.additional_details.user_journeys = none\n"
     "issue.additional_details.key_requirements = none\n"
     "issue.additional_details.notes = \"see logs\"\n"},
    {"text_form", I, "  additional_details: see notes",
     "error: issue.additional_details: invalid type: string \"see notes\", expected struct "
     "AdditionalDetails at line 4 column 23"},
};

// When several required keys are missing, the first declared one is named: a link with only a
// title lacks `link_type`, not `url`. A bare dash is read as an empty mapping, so it misses
// `filename`, at column 6 just after the dash. The repeated `filename` is reported although
// `added_at` is missing too, since duplicates are found while reading. Link types must match
// exactly, so `pull-request` with a hyphen is refused. Epics do not declare attachments and keep
// them unread.
const BlockCase link_and_attachment_cases[] = {
    {"link_without_title", I, "  external_links:\n    - {link_type: pull_request, url: x}\n",
     "issue.external_links[0].link_type = pull_request\nissue.external_links[0].url = \"x\"\n"
     "issue.external_links[0].title = none\n"},
    {"link_without_url", I, "  external_links:\n    - link_type: design\n",
     "error: issue.external_links[0]: missing field `url` at line 5 column 7"},
    {"link_without_both", E, "  external_links:\n    - title: t\n",
     "error: epic.external_links[0]: missing field `link_type` at line 5 column 7"},
    {"link_type_unknown", I, "  external_links:\n    - {link_type: website, url: x}\n",
     "error: issue.external_links[0].link_type: unknown variant `website`, expected one of "
     "`pull_request`, `design`, `documentation`, `other` at line 5 column 19"},
    {"link_type_hyphen", B, "  external_links:\n    - {link_type: pull-request, url: x}\n",
     "error: bug.external_links[0].link_type: unknown variant `pull-request`, expected one of "
     "`pull_request`, `design`, `documentation`, `other` at line 5 column 19"},
    {"link_as_text", I, "  external_links:\n    - just-a-url\n",
     "error: issue.external_links[0]: invalid type: string \"just-a-url\", expected struct "
     "ExternalLink at line 5 column 7"},
    {"attachment_minimal", I,
     "  attachments:\n    - {filename: a.png, added_at: 2024-01-15T10:30:00Z}\n",
     "issue.attachments[0].filename = \"a.png\"\nissue.attachments[0].original_path = none\n"
     "issue.attachments[0].description = none\n"
     "issue.attachments[0].added_at = \"2024-01-15T10:30:00Z\"\n"},
    {"attachment_without_added_at", B, "  attachments:\n    - filename: a.png\n",
     "error: bug.attachments[0]: missing field `added_at` at line 5 column 7"},
    {"attachment_bare_dash", I, "  attachments:\n    -\n",
     "error: issue.attachments[0]: missing field `filename` at line 5 column 6"},
    {"attachment_repeated_filename", I, "  attachments:\n    - {filename: a, filename: b}\n",
     "error: issue.attachments[0]: duplicate field `filename` at line 5 column 7"},
    {"epic_keeps_attachments_as_unknown", E, "  attachments: [{not: read}]",
     "epic.history = []\nepic.attachments = [{not: read}]\n"},
};

// The prefix must differ from the others given to BlockReading, in the other file as well. It also
// lets tables reuse row names: `null_block` occurs here and in the workflow table.
INSTANTIATE_TEST_SUITE_P(DeserializeIssueRelationships, BlockReading,
                         testing::ValuesIn(relationship_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

INSTANTIATE_TEST_SUITE_P(DeserializeRequirements, BlockReading,
                         testing::ValuesIn(requirement_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

INSTANTIATE_TEST_SUITE_P(DeserializeAdditionalDetails, BlockReading,
                         testing::ValuesIn(details_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Links and attachments share this table, so rows about attachments also appear under the link
// prefix when tests are filtered by name.
INSTANTIATE_TEST_SUITE_P(DeserializeExternalLink, BlockReading,
                         testing::ValuesIn(link_and_attachment_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
