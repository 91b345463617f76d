/*
 * Checks how one YAML document becomes a SampleIssueFile, from both sides: texts that must be
 * refused and texts that must be read. Rows of the two tables become separate tests. Refused texts
 * go through read_error, whose message is compared whole; accepted ones go through read_outcome,
 * which gives "ok" on its first line and the dumped values after it. A row there names just the
 * lines it cares about, while the last test compares a complete dump.
 */
#include <gtest/gtest.h>

#include "read_helpers.hpp"
#include "sample_records.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// One text that must be refused. `expected` is the complete message, so a row also fixes whether a
// path comes in front and a place at the end: a sequence at the root has neither, a null `issue`
// has both.
struct ErrorCase {
    const char* name;
    std::string_view text;
    std::string_view expected;
};

const ErrorCase document_errors[] = {
    {"empty_text", "", "missing field `issue`"},
    {"only_comments", "# nothing here\n", "missing field `issue` at line 2 column 1"},
    {"bare_document_marker", "---\n", "missing field `issue` at line 2 column 1"},
    {"root_sequence", "- a\n- b\n", "invalid type: sequence, expected struct IssueFile"},
    {"root_scalar", "hello\n", "invalid type: string \"hello\", expected struct IssueFile"},
    {"issue_null", "issue: null\n",
     "issue: invalid type: unit value, expected struct Issue at line 1 column 8"},
    {"second_document", "issue: {id: A-1, title: t}\n---\nissue: {id: A-2, title: u}\n",
     "deserializing from YAML containing more than one document is not supported"},
    {"first_of_two_fails", "issue: {id: A-1}\n---\nissue: {id: A-2, title: u}\n",
     "issue: missing field `title` at line 1 column 8"},
    {"second_document_malformed", "issue: {id: A-1, title: t}\n---\n[a\n",
     "did not find expected ',' or ']' at line 4 column 1, while parsing a flow sequence at line 3 "
     "column 1"},
    {"key_case_matters", "issue:\n  id: A-1\n  Title: x\n  TITLE: y\n",
     "issue: missing field `title` at line 2 column 3"},
    {"title_sequence", "issue:\n  id: A-1\n  title: [a]\n",
     "issue.title: invalid type: sequence, expected a string at line 3 column 10"},
    {"duplicate_id_equal_values", "issue:\n  id: A-1\n  title: t\n  id: A-1\n",
     "issue: duplicate field `id` at line 2 column 3"},
    {"duplicate_after_null",
     "issue:\n  id: A-1\n  title: t\n  description: null\n  description: x\n",
     "issue: duplicate field `description` at line 2 column 3"},
    {"workflow_null", "issue:\n  id: A-1\n  title: t\n  workflow: null\n",
     "issue.workflow: invalid type: unit value, expected struct Workflow at line 4 column 13"},
    {"workflow_sequence", "issue:\n  id: A-1\n  title: t\n  workflow: []\n",
     "issue.workflow: invalid type: sequence, expected struct Workflow at line 4 column 13"},
    {"labels_null", "issue: {id: A-1, title: t, labels: null}\n",
     "issue.labels: invalid type: unit value, expected a sequence at line 1 column 36"},
    {"mapping_as_key", "issue:\n  id: A-1\n  ? {a: 1}\n  : x\n",
     "issue: invalid type: map, expected field identifier at line 3 column 5"},
    {"value_error_before_missing_key", "issue:\n  title: [x]\n",
     "issue.title: invalid type: sequence, expected a string at line 2 column 10"},
    {"syntax_error_before_missing_key",
     "issue:\n  id: A-1\n  title: t\n  workflow:\n    status: x\n   bad: indent\n",
     "did not find expected key at line 6 column 4, while parsing a block mapping at line 2 column "
     "3"},
    {"syntax_in_nested_mapping", "issue:\n  id: A-1\n  title: a: b\n",
     "mapping values are not allowed in this context at line 3 column 11"},
    {"list_element_path", "issue: {id: A-1, title: t, labels: [a, [b]]}\n",
     "issue.labels[1]: invalid type: sequence, expected a string at line 1 column 40"},
    {"error_inside_alias_keeps_alias_path",
     "anchors: &w {status: [x]}\nissue: {id: A-1, title: t, workflow: *w}\n",
     "issue.workflow.status: invalid type: sequence, expected a string at line 1 column 22"},
};

class DocumentErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(DocumentErrors, ReportTheFirstProblemWithPathAndPlace) {
    EXPECT_EQ(read_error<SampleIssueFile>(GetParam().text), GetParam().expected);
}

// GoogleTest makes the returned string part of the test name, so each `name` in the table must be
// unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ReadYamlDocument, DocumentErrors, testing::ValuesIn(document_errors),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

struct ReadCase {
    const char* name;
    std::string_view text;
    std::vector<std::string_view> lines;  // lines the dump must hold
};

// The rows separate cases that look alike. An unquoted null is the text "null" for the required
// `title` but none for the optional `description`, where only quotes make it text. An absent
// `workflow` leaves `status` empty, whereas the key with no value or with `{}` fills in "backlog".
// A repeated key is accepted in `extras`, where the later value stays, though it is an error for a
// declared field.
const ReadCase reads[] = {
    {"title_number_is_text", "issue: {id: A-1, title: 123}\n", {"issue.title = \"123\""}},
    {"title_null_is_text", "issue: {id: A-1, title: null}\n", {"issue.title = \"null\""}},
    {"title_empty_is_empty_text", "issue:\n  id: A-1\n  title:\n", {"issue.title = \"\""}},
    {"optional_empty_is_none",
     "issue:\n  id: A-1\n  title: t\n  description:\n",
     {"issue.description = none"}},
    {"optional_tilde_is_none",
     "issue: {id: A-1, title: t, description: ~}\n",
     {"issue.description = none"}},
    {"optional_quoted_empty_is_text",
     "issue: {id: A-1, title: t, description: ''}\n",
     {"issue.description = \"\""}},
    {"optional_quoted_null_is_text",
     "issue: {id: A-1, title: t, description: 'null'}\n",
     {"issue.description = \"null\""}},
    {"absent_record_defaults",
     "issue: {id: A-1, title: t}\n",
     {"issue.workflow.status = \"\"", "issue.labels = []", "issue.order = 0"}},
    {"empty_record_takes_key_defaults",
     "issue:\n  id: A-1\n  title: t\n  workflow:\n",
     {"issue.workflow.status = \"backlog\"", "issue.workflow.assignee = none"}},
    {"braces_record_takes_key_defaults",
     "issue: {id: A-1, title: t, workflow: {}}\n",
     {"issue.workflow.status = \"backlog\""}},
    {"labels_empty_value", "issue:\n  id: A-1\n  title: t\n  labels:\n", {"issue.labels = []"}},
    {"labels_mixed_scalars",
     "issue: {id: A-1, title: t, labels: [a, 1, true]}\n",
     {"issue.labels[0] = \"a\"", "issue.labels[1] = \"1\"", "issue.labels[2] = \"true\""}},
    {"undeclared_deep_value_skipped",
     "extra: {a: [1, {b: [c, d]}], e: &x f}\nissue: {id: A-1, title: t, more: *x, deep: [[[1]]]}\n",
     {"issue.id = \"A-1\""}},
    {"merge_key_merges_nothing",
     "base: &b {title: x}\nissue:\n  <<: *b\n  id: A-1\n  title: t\n",
     {"issue.title = \"t\""}},
    {"alias_reads_anchored_content",
     "w: &w {status: open}\nissue: {id: A-1, title: t, workflow: *w}\n",
     {"issue.workflow.status = \"open\""}},
    {"map_repeated_key_keeps_later",
     "issue: {id: A-1, title: t, extras: {a: 1, a: 2}}\n",
     {"issue.extras.a = \"2\""}},
    {"quoted_key_matches", "issue: {'id': A-1, \"title\": t}\n", {"issue.title = \"t\""}},
    {"keys_in_any_order", "issue:\n  title: t\n  id: A-1\n", {"issue.id = \"A-1\""}},
    {"any_value_kept_as_written",
     "issue: {id: A-1, title: t, old_value: {a: [1, 'x'], b: ~}}\n",
     {"issue.old_value = {a: [1, \"x\"], b: null}"}},
    {"any_value_null_is_none",
     "issue: {id: A-1, title: t, old_value: ~}\n",
     {"issue.old_value = none"}},
    {"header_absent_null_empty", "varnolith:\nissue: {id: A-1, title: t}\n", {"varnolith = none"}},
};

class DocumentReads : public testing::TestWithParam<ReadCase> {};

TEST_P(DocumentReads, ReadTheExpectedValues) {
    const std::string out = read_outcome<SampleIssueFile>(GetParam().text);
    // A refused text has to stop here, since searching its error message for dump lines would add
    // a misleading failure for each of them.
    ASSERT_EQ(out.substr(0, 3), "ok\n") << out;
    // The added line break anchors the end of the match: without it `issue.order = 0` would also
    // be found in a line such as `issue.order = 0.5`.
    for (std::string_view line : GetParam().lines)
        EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << out;
}

INSTANTIATE_TEST_SUITE_P(ReadYamlDocument, DocumentReads, testing::ValuesIn(reads),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ReadYamlDocument, DumpOfAFullSampleIsStable) {
    // The offset in `created_at` shows a conversion: 10:30:00.5 at +02:00 is 08:30:00.500 in UTC.
    // The due date is valid only because 2024 is a leap year.
    const std::string text =
        "varnolith: {format_version: 1}\n"
        "issue:\n"
        "  id: A-1\n"
        "  title: \"Say \\\"hi\\\"\"\n"
        "  workflow: {status: open, assignee: bo}\n"
        "  labels: [x]\n"
        "  order: 3\n"
        "  pinned: true\n"
        "  created_at: 2024-01-15T10:30:00.5+02:00\n"
        "  due: 2024-02-29\n"
        "  score: 0.1\n";
    // The whole dump is compared, so the order of lines and the values not given count too.
    // `generator` and `project_url` appear although the header holds just a format version, so a
    // partly filled header takes defaults for the rest.
    EXPECT_EQ(read_outcome<SampleIssueFile>(text),
              "ok\n"
              "varnolith.format_version = 1\n"
              "varnolith.generator = \"varnolith\"\n"
              "varnolith.project_url = \"https://varnolith.invalid\"\n"
              "issue.id = \"A-1\"\n"
              "issue.title = \"Say \\\"hi\\\"\"\n"
              "issue.description = none\n"
              "issue.workflow.status = \"open\"\n"
              "issue.workflow.assignee = \"bo\"\n"
              "issue.labels[0] = \"x\"\n"
              "issue.order = 3\n"
              "issue.pinned = true\n"
              "issue.created_at = \"2024-01-15T08:30:00.500Z\"\n"
              "issue.due = \"2024-02-29\"\n"
              "issue.extras = {}\n"
              "issue.score = 0.1\n"
              "issue.delta = none\n"
              "issue.big = none\n"
              "issue.old_value = none\n");
}

}  // namespace
}  // namespace varnolith::test
