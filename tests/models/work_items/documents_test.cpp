/*
 * Reads whole YAML documents of four kinds (issue, bug, epic and flow) and compares the text
 * outcome: either "ok" followed by a dump of the record, or "error: " with a message. Two plain
 * tests cover fixture files and key order. The rest are tables of DocumentCase rows, where one
 * parameterised test per table passes a row's kind and text to read_document and hands the outcome
 * to expect_outcome. Rows spell out the full document, header included, because the wrapper around
 * the item is itself under test here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "item_documents.hpp"
#include "models/work_items/flow.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Adds Flow to the kinds that ItemKind knows. A flow needs `name` and `channel_id` and keeps its
// times directly under `flow`, so the item_with helper cannot build one.
enum class Doc { Issue, Bug, Epic, Flow };

// Turns the runtime kind of a table row into the compile-time record type that read_outcome needs.
// The kind alone picks the expected top-level key: an `issue:` document read as Doc::Epic fails on
// the missing `epic`.
std::string read_document(Doc kind, std::string_view text) {
    switch (kind) {
        case Doc::Issue:
            return read_outcome<IssueFile>(text);
        case Doc::Bug:
            return read_outcome<BugFile>(text);
        case Doc::Epic:
            return read_outcome<EpicFile>(text);
        case Doc::Flow:
            return read_outcome<FlowFile>(text);
    }
    // Reached only if `kind` holds a value outside the enum. The empty string is neither "ok\n..."
    // nor "error: ...", so a row that got here would fail its check.
    return {};
}

// Reads in binary so that no line-ending translation disturbs the exact comparison with the dump.
// A file that can't be opened yields an empty string and no error, which is why the caller checks
// for emptiness.
std::string fixture_text(const std::string& name) {
    std::ifstream in(std::string(VARNOLITH_FIXTURES) + "/work_items/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each fixture reads whole into the record kept as its golden dump beside it.
TEST(WorkItemFixtures, ReadIntoTheirGoldenDumps) {
    const std::pair<Doc, const char*> fixtures[] = {
        {Doc::Issue, "issue_full"},  {Doc::Bug, "bug_full"},        {Doc::Epic, "epic_full"},
        {Doc::Flow, "flow_full"},    {Doc::Issue, "issue_minimal"}, {Doc::Bug, "bug_minimal"},
        {Doc::Epic, "epic_minimal"}, {Doc::Flow, "flow_minimal"},
    };
    for (const auto& [kind, name] : fixtures) {
        // Adds the fixture name to failure messages, since the assertions below are the same for
        // all eight pairs.
        SCOPED_TRACE(name);
        const std::string text = fixture_text(std::string(name) + ".yaml");
        const std::string golden = fixture_text(std::string(name) + ".dump");
        // A missing file shows up here as empty text. Without both checks, a lost .dump would look
        // like a wrong read. ASSERT leaves the whole test, so later fixtures are not tried,
        // whereas a mismatch in EXPECT_EQ lets the loop go on.
        ASSERT_FALSE(text.empty());
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(read_document(kind, text), golden);
    }
}

// The second text holds the same keys and values with the header last, the item's keys reversed
// and the two timestamps swapped. Equal dumps mean the output order comes from the record and not
// from the input.
TEST(WorkItemFixtures, KeyOrderDoesNotMatter) {
    const std::string ordered =
        "varnolith: {format_version: 1}\nissue:\n  id: A-1\n  title: t\n  labels: [x]\n"
        "  workflow: {status: todo}\n  timestamps: {created_at: 2024-01-15T10:30:00Z, "
        "updated_at: 2024-01-15T10:30:00Z}\n  history: []\n";
    const std::string shuffled =
        "issue:\n  history: []\n  timestamps: {updated_at: 2024-01-15T10:30:00Z, "
        "created_at: 2024-01-15T10:30:00Z}\n  workflow: {status: todo}\n  labels: [x]\n"
        "  title: t\n  id: A-1\nvarnolith: {format_version: 1}\n";
    const std::string out = read_document(Doc::Issue, ordered);
    // Needed before the comparison: if both texts failed with the same message, the outcomes would
    // be equal and the test would pass without reading anything.
    ASSERT_TRUE(out.starts_with("ok\n")) << out;
    EXPECT_EQ(read_document(Doc::Issue, shuffled), out);
}

struct DocumentCase {
    // Becomes the last part of the test name, so it must be unique within its table and use only
    // letters, digits and underscores.
    const char* name;
    Doc kind;
    std::string_view text;
    // Error rows must match in full, position included where there is one. Dump rows are searched
    // for after a newline, so they must start at the beginning of a dump line. End them with \n to
    // pin the last value: without it, `flow.order = 4` would also match `flow.order = 42`.
    std::string_view expected;  // "error: ..." or dump lines that must appear
};

// A macro because only literals can be joined by adjacency inside the tables. The two-space indent
// makes it a key of a block-style item, so the text before it must end in a newline. It doesn't
// fit items written as `{...}`, nor flows.
#define TIMES "  timestamps: {created_at: 2024-01-15T10:30:00Z, updated_at: 2024-01-15T10:30:00Z}\n"

// Errors surface in reading order. In item_repeated the first `issue: {}` already fails on `id`,
// so the second key is not reached; only a complete first value, as in
// item_repeated_after_reading, brings out the duplicate error. An empty value and an explicit null
// differ for the item: `bug:` acts like an empty mapping and misses `id`, while `issue: null` is a
// wrong type. For the header both give none, but `{}` counts as present and lacks
// `format_version`, at column 12 where its brace stands.
const DocumentCase wrapper_cases[] = {
    {"empty_file", Doc::Issue, "", "error: missing field `issue`"},
    {"only_comments", Doc::Issue, "# nothing here\n",
     "error: missing field `issue` at line 2 column 1"},
    {"only_header", Doc::Bug, "varnolith: {format_version: 1}\n", "error: missing field `bug`"},
    {"item_under_other_key", Doc::Issue, "bug:\n  id: B-1\n  title: t\n" TIMES,
     "error: missing field `issue`"},
    {"epic_under_issue", Doc::Epic, "issue: {id: A-1}", "error: missing field `epic`"},
    {"flow_under_issue", Doc::Flow, "issue: {id: A-1}", "error: missing field `flow`"},
    {"root_sequence", Doc::Issue, "- a\n",
     "error: invalid type: sequence, expected struct IssueFile"},
    {"root_scalar", Doc::Epic, "hello",
     "error: invalid type: string \"hello\", expected struct EpicFile"},
    {"header_null", Doc::Issue, "varnolith: null\nissue:\n  id: A-1\n  title: t\n" TIMES,
     "varnolith = none\n"},
    {"header_empty_value", Doc::Flow,
     "varnolith:\nflow: {id: F, name: n, channel_id: c, created_at: 2024-01-15T10:30:00Z, "
     "updated_at: 2024-01-15T10:30:00Z}\n",
     "varnolith = none\n"},
    {"header_empty_mapping", Doc::Issue, "varnolith: {}\nissue: {}\n",
     "error: varnolith: missing field `format_version` at line 1 column 12"},
    {"header_repeated", Doc::Epic, "varnolith: ~\nvarnolith: ~\n",
     "error: duplicate field `varnolith`"},
    {"item_repeated", Doc::Issue, "issue: {}\nissue: {}\n",
     "error: issue: missing field `id` at line 1 column 8"},
    {"item_repeated_after_reading", Doc::Flow,
     "flow: {id: F, name: n, channel_id: c, created_at: 2024-01-15T10:30:00Z, "
     "updated_at: 2024-01-15T10:30:00Z}\nflow: x\n",
     "error: duplicate field `flow`"},
    {"item_empty_value", Doc::Bug, "bug:\n", "error: bug: missing field `id` at line 1 column 5"},
    {"item_null", Doc::Issue, "issue: null\n",
     "error: issue: invalid type: unit value, expected struct Issue at line 1 column 8"},
    {"item_sequence", Doc::Issue, "issue: [a]\n",
     "error: issue: invalid type: sequence, expected struct Issue at line 1 column 8"},
    {"epic_null", Doc::Epic, "epic: null\n",
     "error: epic: invalid type: unit value, expected struct Epic at line 1 column 7"},
    {"second_document", Doc::Issue, "issue:\n  id: A-1\n  title: t\n" TIMES "---\nissue: {}\n",
     "error: deserializing from YAML containing more than one document is not supported"},
    {"syntax_error_before_timestamps", Doc::Issue,
     "issue:\n  id: A-1\n  title: t\n    nested: oops\n" TIMES,
     "error: mapping values are not allowed in this context at line 4 column 11"},
};

const DocumentCase item_cases[] = {
    {"required_order_id_first", Doc::Issue, "issue: {labels: []}",
     "error: issue: missing field `id` at line 1 column 8"},
    {"required_then_timestamps", Doc::Issue, "issue: {id: A-1, title: t}",
     "error: issue: missing field `timestamps` at line 1 column 8"},
    {"bug_required_order", Doc::Bug, "bug: {title: t}",
     "error: bug: missing field `id` at line 1 column 6"},
    {"epic_required_then_timestamps", Doc::Epic, "epic: {id: E-1, title: t}",
     "error: epic: missing field `timestamps` at line 1 column 7"},
    {"timestamps_empty_value", Doc::Issue, "issue:\n  id: A-1\n  title: t\n  timestamps:\n",
     "error: issue.timestamps: missing field `created_at` at line 4 column 14"},
    {"value_error_before_missing_key", Doc::Issue, "issue: {title: [t]}",
     "error: issue.title: invalid type: sequence, expected a string at line 1 column 16"},
    {"texts_as_written", Doc::Issue, "issue:\n  id: 42\n  title:\n  description: ''\n" TIMES,
     "issue.id = \"42\"\nissue.title = \"\"\nissue.description = \"\"\n"},
    {"title_null_is_text", Doc::Bug, "bug:\n  id: B\n  title: null\n" TIMES,
     "bug.title = \"null\"\n"},
    {"description_tilde_is_none", Doc::Issue,
     "issue:\n  id: A\n  title: t\n  description: ~\n" TIMES, "issue.description = none\n"},
    {"labels_empty_value", Doc::Issue, "issue:\n  id: A\n  title: t\n  labels:\n" TIMES,
     "issue.labels = []\n"},
    {"labels_null", Doc::Issue, "issue:\n  id: A\n  title: t\n  labels: null\n" TIMES,
     "error: issue.labels: invalid type: unit value, expected a sequence at line 4 column 11"},
    {"labels_repeated", Doc::Epic,
     "epic:\n  id: E\n  title: t\n  labels: [a]\n  labels: [a]\n" TIMES,
     "error: epic: duplicate field `labels` at line 2 column 3"},
    {"undeclared_keys_kept_in_order_after_declared", Doc::Issue,
     "issue:\n  id: A\n  title: t\n  flow_id: F\n  flow_parent: A\n  severity: {deep: [1, {x: "
     "y}]}\n"
     "  status: done\n  channel_id: c\n  Title: T\n" TIMES,
     "issue.history = []\nissue.flow_id = F\nissue.flow_parent = A\n"
     "issue.severity = {deep: [1, {x: y}]}\nissue.status = done\nissue.channel_id = c\n"
     "issue.Title = T\n"},
    {"epic_keeps_issue_only_keys_as_unknown", Doc::Epic,
     "epic:\n  id: E\n  title: t\n  channel_id: c\n  issues: [A]\n  requirements: x\n"
     "  additional_details: x\n" TIMES,
     "epic.relationships.channel_id = none\nepic.relationships.issues = []\n"},
    {"epic_issue_only_keys_follow_the_declared_ones", Doc::Epic,
     "epic:\n  id: E\n  title: t\n  channel_id: c\n  issues: [A]\n  requirements: x\n"
     "  additional_details: x\n" TIMES,
     "epic.history = []\nepic.channel_id = c\nepic.issues = [A]\nepic.requirements = x\n"
     "epic.additional_details = x\n"},
    {"epic_history_repeated", Doc::Epic,
     "epic:\n  id: E\n  title: t\n  history: []\n  history: []\n",
     "error: epic: duplicate field `history` at line 2 column 3"},
    {"custom_values_later_wins", Doc::Issue,
     "issue:\n  id: A\n  title: t\n  custom_values: {points: 3, points: '3'}\n" TIMES,
     "issue.custom_values.points = Text \"3\"\n"},
    {"custom_values_untagged", Doc::Epic,
     "epic:\n  id: E\n  title: t\n  custom_values:\n    ok: 1\n    meta: {a: 1}\n" TIMES,
     "error: epic.custom_values: data did not match any variant of untagged enum CustomFieldValue "
     "at line 5 column 5"},
    {"custom_values_null", Doc::Issue, "issue:\n  id: A\n  title: t\n  custom_values: null\n" TIMES,
     "error: issue.custom_values: invalid type: unit value, expected a map at line 4 column 18"},
};

// The two nested blocks treat null differently. `bug_details: null` is an error, yet `environment:
// null` is none, and `environment: {}` is a present block whose eleven keys are dumped one by one.
// The list console_errors accepts an empty value as [] but rejects null. A rate of 0.50 stays
// "0.50", so it is kept as text and not rounded through a number. Declared names use the spelling
// `behaviour`; `expected_behavior` leaves the declared field at none and is dumped after the
// declared keys, without quotes.
const DocumentCase bug_cases[] = {
    {"details_empty_value", Doc::Bug, "bug:\n  id: B\n  title: t\n  bug_details:\n" TIMES,
     "bug.bug_details.steps_to_reproduce = []\nbug.bug_details.expected_behaviour = none\n"
     "bug.bug_details.actual_behaviour = none\nbug.bug_details.environment = none\n"},
    {"details_null", Doc::Bug, "bug:\n  id: B\n  title: t\n  bug_details: null\n" TIMES,
     "error: bug.bug_details: invalid type: unit value, expected struct BugDetails at line 4 "
     "column 16"},
    {"environment_null", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {environment: null}\n" TIMES,
     "bug.bug_details.environment = none\n"},
    {"environment_empty_mapping", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {environment: {}}\n" TIMES,
     "bug.bug_details.environment.os = none\nbug.bug_details.environment.browser = none\n"
     "bug.bug_details.environment.device = none\nbug.bug_details.environment.app_version = none\n"
     "bug.bug_details.environment.screen_resolution = none\n"
     "bug.bug_details.environment.language = none\nbug.bug_details.environment.timezone = none\n"
     "bug.bug_details.environment.network_type = none\n"
     "bug.bug_details.environment.stack_trace = none\n"
     "bug.bug_details.environment.console_errors = []\n"
     "bug.bug_details.environment.reproduction_rate = none\n"},
    {"reproduction_rate_number_is_text", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {environment: {reproduction_rate: 0.50}}\n" TIMES,
     "bug.bug_details.environment.reproduction_rate = \"0.50\"\n"},
    {"console_errors_empty_value", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details:\n    environment:\n      console_errors:\n" TIMES,
     "bug.bug_details.environment.console_errors = []\n"},
    {"console_errors_null", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {environment: {console_errors: null}}\n" TIMES,
     "error: bug.bug_details.environment.console_errors: invalid type: unit value, expected a "
     "sequence at line 4 column 47"},
    {"console_errors_repeated", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {environment: {console_errors: [], console_errors: "
     "[]}}\n" TIMES,
     "error: bug.bug_details.environment: duplicate field `console_errors` at line 4 column 30"},
    {"network_type_capital", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {environment: {network_type: Wifi}}\n" TIMES,
     "error: bug.bug_details.environment.network_type: unknown variant `Wifi`, expected one of "
     "`wifi`, `cellular`, `ethernet` at line 4 column 45"},
    {"behavior_spelling_kept_as_unknown", Doc::Bug,
     "bug:\n  id: B\n  title: t\n  bug_details: {expected_behavior: a, actual_behavior: b}\n" TIMES,
     "bug.bug_details.expected_behaviour = none\nbug.bug_details.actual_behaviour = none\n"
     "bug.bug_details.environment = none\nbug.bug_details.expected_behavior = a\n"
     "bug.bug_details.actual_behavior = b\n"},
};

// Many rows omit required keys on purpose, because a bad value is reported before a missing `id`.
// `order` is an unsigned 32-bit number: 4294967295 is accepted, while 4294967296 and -1 are
// invalid values, and '2' in quotes is an invalid type. Leaving out `order` or `archived` gives 0
// or false, but writing them with an empty value or null respectively is an error. Times need an
// offset and are dumped in UTC, so 10:30:00+01:00 becomes 09:30:00Z.
const DocumentCase flow_cases[] = {
    {"without_channel", Doc::Flow,
     "flow: {id: F, name: n, created_at: 2024-01-15T10:30:00Z, updated_at: 2024-01-15T10:30:00Z}",
     "error: flow: missing field `channel_id` at line 1 column 7"},
    {"empty_value", Doc::Flow, "flow:\n", "error: flow: missing field `id` at line 1 column 6"},
    {"empty_mapping", Doc::Flow, "flow: {}", "error: flow: missing field `id` at line 1 column 7"},
    {"order_max", Doc::Flow,
     "flow:\n  id: F\n  name: n\n  channel_id: c\n  created_at: 2024-01-15T10:30:00Z\n"
     "  updated_at: 2024-01-15T10:30:00Z\n  order: 4294967295\n",
     "flow.order = 4294967295\n"},
    {"order_negative", Doc::Flow, "flow: {order: -1}",
     "error: flow.order: invalid value: integer `-1`, expected u32 at line 1 column 15"},
    {"order_too_big", Doc::Flow, "flow: {order: 4294967296}",
     "error: flow.order: invalid value: integer `4294967296`, expected u32 at line 1 column 15"},
    {"order_quoted", Doc::Flow, "flow: {order: '2'}",
     "error: flow.order: invalid type: string \"2\", expected u32 at line 1 column 15"},
    {"order_empty_value", Doc::Flow, "flow:\n  order:\n",
     "error: flow.order: invalid type: unit value, expected u32 at line 2 column 9"},
    {"archived_yes", Doc::Flow, "flow: {archived: yes}",
     "error: flow.archived: invalid type: string \"yes\", expected a boolean at line 1 column 18"},
    {"archived_null", Doc::Flow, "flow: {archived: null}",
     "error: flow.archived: invalid type: unit value, expected a boolean at line 1 column 18"},
    {"created_at_without_offset", Doc::Flow, "flow: {created_at: 2025-01-15T10:30:00}",
     "error: flow.created_at: premature end of input at line 1 column 20"},
    {"archived_at_quoted_empty", Doc::Flow, "flow: {archived_at: ''}",
     "error: flow.archived_at: premature end of input at line 1 column 21"},
    {"texts_and_offsets", Doc::Flow,
     "flow:\n  id: F\n  name: 2024\n  description: ''\n  channel_id: c\n  items: [A, B]\n"
     "  status: done\n  created_at: 2025-01-15T10:30:00+01:00\n  updated_at: 2025-01-15T10:30:00Z\n"
     "  archived_at: ~\n",
     "flow.id = \"F\"\nflow.name = \"2024\"\nflow.description = \"\"\nflow.channel_id = \"c\"\n"
     "flow.order = 0\nflow.created_at = \"2025-01-15T09:30:00Z\"\n"
     "flow.updated_at = \"2025-01-15T10:30:00Z\"\nflow.archived = false\nflow.archived_at = "
     "none\n"},
};

// GoogleTest runs a TEST_P over each table instantiated for its class, so a class per table keeps
// these rows out of the other suites.
class DocumentWrapper : public testing::TestWithParam<DocumentCase> {};
TEST_P(DocumentWrapper, ReadsHeaderAndMainKey) {
    expect_outcome(read_document(GetParam().kind, GetParam().text), GetParam().expected);
}
// ValuesIn takes the whole array, so a new row runs without further change. The lambda names tests
// after the row instead of its index; GoogleTest stops the run on a repeated or malformed name.
INSTANTIATE_TEST_SUITE_P(DeserializeIssueFile, DocumentWrapper, testing::ValuesIn(wrapper_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

class ItemRecord : public testing::TestWithParam<DocumentCase> {};
// The body matches the wrapper test; only the table differs, so a failure's suite name tells which
// group of rules broke.
TEST_P(ItemRecord, ReadsKeysAndDefaults) {
    expect_outcome(read_document(GetParam().kind, GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(DeserializeIssue, ItemRecord, testing::ValuesIn(item_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

class BugReport : public testing::TestWithParam<DocumentCase> {};
TEST_P(BugReport, ReadsDetailsAndEnvironment) {
    // Rows reach `environment` through the whole bug document, so error paths carry both levels,
    // as in `bug.bug_details.environment.network_type`.
    expect_outcome(read_document(GetParam().kind, GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(DeserializeBugDetails, BugReport, testing::ValuesIn(bug_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

class FlowRecord : public testing::TestWithParam<DocumentCase> {};
// The nine keys are those listed in the texts_and_offsets row; its `items` and `status` are
// undeclared and do not stop the read.
TEST_P(FlowRecord, ReadsItsNineKeys) {
    expect_outcome(read_document(GetParam().kind, GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(DeserializeFlow, FlowRecord, testing::ValuesIn(flow_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
