/*
 * Pins down the YAML written for issues, bugs, epics and flows. Exact texts fix which keys each
 * kind has and whether an absent value becomes null, an empty collection or no key at all. For the
 * many optional parts of an issue, a table changes a fresh `new_issue` one way at a time, and
 * `written_block` cuts the affected key out of the text. Texts that YAML could misread and fixture
 * documents are checked by reading the output back and comparing it. Each test builds its own
 * records, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "models/metadata.hpp"
#include "models/writers/item_detail_writers.hpp"
#include "models/writers/item_writers.hpp"
#include "models/yaml/yaml_value.hpp"
#include "round_trip.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

const Timestamp created = Timestamp::from_parts({2024, 1, 15}, 10, 30, 0, 0);
// 123456000 nanoseconds are written as .123456, a six-digit fraction, while `created` has none.
const Timestamp updated = Timestamp::from_parts({2024, 1, 16}, 9, 0, 0, 123456000);

// Sets an id, title, status and times and leaves the rest as constructed. Other tests start from
// it, so a change here also changes the exact text expected in the next test.
Issue new_issue() {
    Issue issue;
    issue.id = "PQ-001";
    issue.title = "Crash on start";
    issue.workflow.status = "backlog";
    issue.timestamps = {created, updated, std::nullopt};
    return issue;
}

// Shows the two treatments of missing parts side by side: the fixed blocks are written with nulls,
// zeros and empty lists, while comments, subtasks, history and similar details have no key at all.
TEST(IssueFileWriter, NewIssueWritesNullsForAbsentBlocksAndNoDetailKeys) {
    EXPECT_EQ(written(IssueFile{default_metadata_header(), new_issue()}),
              "varnolith:\n"
              "  format_version: 1\n"
              "  generator: varnolith\n"
              "  project_url: https://varnolith.invalid\n"
              "issue:\n"
              "  id: PQ-001\n"
              "  title: Crash on start\n"
              "  description: null\n"
              "  labels: []\n"
              "  workflow:\n"
              "    status: backlog\n"
              "    resolution: null\n"
              "    priority: null\n"
              "    current_progress: null\n"
              "  requirements:\n"
              "    acceptance_criteria: []\n"
              "    completion_requirements: null\n"
              "  relationships:\n"
              "    epic_id: null\n"
              "    sprint_id: null\n"
              "    channel_id: null\n"
              "    blocks: []\n"
              "    blocked_by: []\n"
              "  people:\n"
              "    reporter_id: null\n"
              "    assignee_id: null\n"
              "  scheduling:\n"
              "    estimated_effort: null\n"
              "    due_date: null\n"
              "    position: 0\n"
              "    flow:\n"
              "      id: null\n"
              "      parent: null\n"
              "  timestamps:\n"
              "    created_at: 2024-01-15T10:30:00Z\n"
              "    updated_at: 2024-01-16T09:00:00.123456Z\n"
              "    completed_at: null\n"
              "  archive:\n"
              "    archived: false\n"
              "    archived_at: null\n"
              "    archived_by: null\n"
              "  attachments: []\n"
              "  external_links: []\n"
              "  additional_details: null\n"
              "  ai_agent_support: null\n");
}

// Absent and empty differ for the environment: no block gives `null`, and a block with nothing in
// it gives `{}`, so the difference is visible in the text.
TEST(BugFileWriter, EnvironmentIsNullWhenAbsentAndAnEmptyMappingWhenEmpty) {
    Bug bug;
    bug.id = "BUG-3";
    bug.title = "Wrong total";
    bug.timestamps = {created, created, std::nullopt};
    const std::string without = written(BugFile{std::nullopt, bug});
    EXPECT_NE(
        without.find("  bug_details:\n    steps_to_reproduce: []\n    expected_behaviour: null\n"
                     "    actual_behaviour: null\n    environment: null\n  relationships:\n"
                     "    related_issue_id: null\n"),
        std::string::npos)
        << without;
    // The due date directly follows the `scheduling` key and the position comes next, so a bug has
    // no `estimated_effort` there as an issue does.
    EXPECT_NE(without.find("  scheduling:\n    due_date: null\n    position: 0\n"),
              std::string::npos);
    // Only the later text sees this change. `without` was written earlier and still describes the
    // bug with no environment.
    bug.bug_details.environment = Environment{};
    EXPECT_NE(written(BugFile{std::nullopt, bug}).find("    environment: {}\n"), std::string::npos);
    // Keys that must not appear in a bug. The search covers the whole text, so none of these words
    // may occur with a colon at any depth.
    for (std::string_view absent : {"requirements:", "recurrence:", "tags:"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(without.find(absent), std::string::npos);
    }
}

// Compares the full text, so keys that an issue has and an epic lacks, such as `resolution`,
// `assignee_id` or `attachments`, would fail the test if they were written.
TEST(EpicFileWriter, HasOnlyTheEpicKeys) {
    Epic epic;
    epic.id = "EPIC-1";
    epic.title = "Billing";
    // The status is left empty on purpose. It is written as `""`, because a key with nothing after
    // it would read as null and not as empty text.
    epic.workflow.priority = Priority::High;
    epic.timestamps = {created, created, std::nullopt};
    EXPECT_EQ(written(EpicFile{std::nullopt, epic}),
              "epic:\n"
              "  id: EPIC-1\n"
              "  title: Billing\n"
              "  description: null\n"
              "  labels: []\n"
              "  workflow:\n"
              "    status: \"\"\n"
              "    priority: high\n"
              "  relationships:\n"
              "    channel_id: null\n"
              "    issues: []\n"
              "  people:\n"
              "    reporter_id: null\n"
              "  scheduling:\n"
              "    position: 0\n"
              "  timestamps:\n"
              "    created_at: 2024-01-15T10:30:00Z\n"
              "    updated_at: 2024-01-15T10:30:00Z\n"
              "    completed_at: null\n"
              "  archive:\n"
              "    archived: false\n"
              "    archived_at: null\n"
              "    archived_by: null\n"
              "  external_links: []\n");
}

// An absent description or archive time drops its key, while the empty channel id is kept as `""`.
TEST(FlowFileWriter, DescriptionAndArchiveTimeOnlyWhenPresent) {
    Flow flow{"FLOW-001", "Launch", std::nullopt, "", 2, created, updated, false, std::nullopt};
    EXPECT_EQ(written(FlowFile{std::nullopt, flow}),
              "flow:\n  id: FLOW-001\n  name: Launch\n  channel_id: \"\"\n  order: 2\n"
              "  created_at: 2024-01-15T10:30:00Z\n  updated_at: 2024-01-16T09:00:00.123456Z\n"
              "  archived: false\n");
    flow.description = "Steps to ship";
    // Sets the time while `archived` stays false. The record must still read back equal, so the
    // writer may not tie one field to the other.
    flow.archived_at = updated;
    EXPECT_NE(written(FlowFile{std::nullopt, flow})
                  .find("  name: Launch\n  description: Steps to ship\n"),
              std::string::npos);
    EXPECT_TRUE(reads_back_equal(FlowFile{default_metadata_header(), flow}));
}

// The value of one key of the written issue, up to the next key at the same depth.
std::string written_block(const Issue& issue, std::string_view key) {
    const std::string text = written(IssueFile{std::nullopt, issue});
    // The newline and exactly two spaces match only keys directly under `issue`. The same name
    // deeper down has more spaces in front and is passed over.
    const std::size_t start = text.find("\n  " + std::string(key) + ":");
    // A marker instead of an empty string, so that a case can state outright that its key must be
    // left out.
    if (start == std::string::npos) return "<absent>";
    std::size_t end = start + 1;
    // Moves `end` from newline to newline until the following line no longer belongs to the block,
    // or the text runs out.
    while (true) {
        end = text.find('\n', end);
        if (end == std::string::npos || end + 1 >= text.size()) break;
        // A line belongs to the block if it has four spaces in front or starts a list item with `
        // -`, because items sit at the same depth as their key. Without the second test, a list
        // would be cut off after its key line.
        if (text.compare(end + 1, 4, "    ") != 0 && text.compare(end + 1, 3, "  -") != 0) break;
        // Steps past the newline just found, or the next search would find the same one again and
        // the loop would not end.
        ++end;
    }
    // Drops the newline before the key and keeps the one that ends the block. For "issue:\n  a:
    // 1\n  b: 2\n" and key `a`, `start` is 6 and `end` is 13, so 7 characters from position 7 give
    // "  a: 1\n".
    return text.substr(start + 1, end - start);
}

// Creates the support block on first use and returns the existing one afterwards, so one case can
// fill several parts without losing earlier ones. The reference points into the issue and must not
// outlive it.
AiAgentSupport& support(Issue& issue) {
    if (!issue.ai_agent_support) issue.ai_agent_support.emplace();
    return *issue.ai_agent_support;
}

// Each case fills one optional part as sparsely as it can and expects only the keys that hold
// something. The result for an empty part varies: time tracking vanishes, while additional details
// and agent support become `{}`.
TEST(IssueFileWriter, DetailRecordsWriteOnlyWhatTheyHold) {
    const struct {
        const char* name;
        // A plain function pointer, which works because the lambdas capture nothing. It changes
        // the issue in place.
        void (*change)(Issue&);
        std::string_view key;
        std::string_view expected;
    } cases[] = {
        {"empty_time_tracking_left_out", [](Issue& i) { i.time_tracking = TimeTracking{}; },
         "time_tracking", "<absent>"},
        {"ai_estimate_only",
         [](Issue& i) {
             // 2.5 has an exact binary form, so the expected text does not depend on how the
             // writer rounds.
             i.time_tracking = TimeTracking{std::nullopt, 2.5f, {}};
         },
         "time_tracking", "  time_tracking:\n    ai_estimated_hours: 2.5\n"},
        {"simple_complexity_is_empty_support",
         [](Issue& i) { support(i).complexity = Complexity{}; }, "ai_agent_support",
         "  ai_agent_support: {}\n"},
        {"moderate_complexity_level_only",
         [](Issue& i) {
             // Moderate is written, whereas the case before shows that a default complexity adds
             // nothing. The empty verification and handoff are present in the record but leave no
             // keys.
             support(i).complexity = Complexity{ComplexityLevel::Moderate, {}, {}};
             support(i).verification = Verification{};
             support(i).handoff = Handoff{};
         },
         "ai_agent_support", "  ai_agent_support:\n    complexity:\n      level: moderate\n"},
        {"verification_only_non_empty_lists",
         [](Issue& i) {
             // The two empty lists and the test's empty second value lose their keys, but
             // `must_pass` stays because it is a plain boolean.
             support(i).verification = Verification{{}, {}, {{"tests/a_test.cpp", {}, true}}};
         },
         "ai_agent_support",
         "  ai_agent_support:\n    verification:\n      tests:\n      - file: tests/a_test.cpp\n"
         "        must_pass: true\n"},
        {"comment_never_edited",
         [](Issue& i) {
             i.comments = {{"c1",
                            "mara",
                            "Looks good",
                            created,
                            std::nullopt,
                            CommentType::Comment,
                            CommentVisibility::Internal,
                            {},
                            {}}};
         },
         "comments",
         "  comments:\n  - id: c1\n    author_id: mara\n    content: Looks good\n"
         "    created_at: 2024-01-15T10:30:00Z\n    comment_type: comment\n"
         "    visibility: internal\n"},
        {"bare_subtask",
         [](Issue& i) {
             i.subtasks = {{"s1", "Write test", SubtaskStatus::Pending, {}, {}, {}, 0}};
         },
         "subtasks",
         "  subtasks:\n  - id: s1\n    title: Write test\n    status: pending\n    order: 0\n"},
        {"history_absent_old_value",
         [](Issue& i) {
             // A missing old value is written as null and not left out, so each change shows both
             // sides. The new value is built as text and comes out in quotes, even though the word
             // would be readable without them.
             i.history = {{2, created, "agent", {{"title", std::nullopt, YamlValue::text("New")}}}};
         },
         "history",
         "  history:\n  - version: 2\n    timestamp: 2024-01-15T10:30:00Z\n    changed_by: agent\n"
         "    changes:\n    - field: title\n      old_value: null\n      new_value: \"New\"\n"},
        {"weekly_recurrence",
         [](Issue& i) {
             i.recurrence = Recurrence{true, RecurrenceFrequency::Weekly, 1, {}, {}, {}, {}};
         },
         "recurrence",
         "  recurrence:\n    enabled: true\n    frequency: weekly\n    interval: 1\n"},
        {"custom_number_and_digit_text",
         [](Issue& i) {
             // The two values show how the kinds stay apart in YAML: the number 3 becomes 3.0 and
             // the text 3 becomes "3".
             i.custom_values = {{"points", CustomFieldValue::number(3)},
                                {"ticket", CustomFieldValue::text("3")}};
         },
         "custom_values", "  custom_values:\n    points: 3.0\n    ticket: \"3\"\n"},
        {"bare_agent_activity",
         [](Issue& i) {
             i.agent_activity = {{created, "claude", AgentAction::Started, {}, {}, {}, {}}};
         },
         "agent_activity",
         "  agent_activity:\n  - timestamp: 2024-01-15T10:30:00Z\n    agent_id: claude\n"
         "    action: started\n"},
        {"attachment_without_optionals",
         [](Issue& i) {
             // Replaces the `attachments: []` of a new issue with one entry, whose absent values
             // leave no keys.
             i.attachments = {{"shot.png", {}, {}, created}};
         },
         "attachments",
         "  attachments:\n  - filename: shot.png\n    added_at: 2024-01-15T10:30:00Z\n"},
        {"empty_additional_details", [](Issue& i) { i.additional_details = AdditionalDetails{}; },
         "additional_details", "  additional_details: {}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh issue for each case, so that a change made by one row cannot show up in the
        // next.
        Issue issue = new_issue();
        c.change(issue);
        EXPECT_EQ(written_block(issue, c.key), c.expected);
    }
}

// Gathers values that unquoted YAML would change and checks only that they return equal, which
// leaves the choice of quoting to the writer.
TEST(IssueFileWriter, AwkwardTextsReadBackEqual) {
    IssueFile file{default_metadata_header(), new_issue()};
    Issue& i = file.issue;
    i.title = "true";
    // The blank line and the line starting with `#` must remain part of the text, and so must its
    // final newline.
    i.description = "Steps:\n  1. open\n\n# not a comment\n";
    // Left bare, these would read as null twice, a nested list and a mapping, and not as four
    // texts.
    i.labels = {"", "null", "- x", "a: b"};
    // The spaces at both ends of the progress text would be trimmed if it were written unquoted.
    i.workflow = {"in-progress", Resolution::WontFix, Priority::Critical, "  50% done "};
    i.scheduling = {EstimatedEffort::Large, Date{2025, 3, 1}, 4294967295u, {"FLOW-001", "PQ-001"}};
    // 0.1 has no exact binary form, so enough digits must be written for the dumps to agree. In
    // the list, "007" must keep its zeros and remain text.
    i.custom_values = {{"ratio", CustomFieldValue::number(0.1)},
                       {"flag", CustomFieldValue::boolean(false)},
                       {"tags", CustomFieldValue::list({"a", "007"})},
                       {"none", CustomFieldValue::null()},
                       {"key: with colon", CustomFieldValue::text("")}};
    i.time_tracking =
        TimeTracking{1.5f, std::nullopt, {{created, "mara", 0.1f, "review\tpass", false}}};
    // Both sides show the characters 12, but one is a plain scalar and the other a text. The
    // difference has to survive the round trip.
    i.history = {
        {1, created, "mara", {{"labels", YamlValue::plain_scalar("12"), YamlValue::text("12")}}}};
    EXPECT_TRUE(reads_back_equal(file));
}

// One row of the fixture table. `name` ends up in the test's name, `file` is relative to the
// fixture directory, and `check` carries the record type.
struct ItemWriterFixtureCase {
    const char* name;
    const char* file;
    testing::AssertionResult (*check)(const std::filesystem::path&);
};

// Pairs a full and a minimal document for each kind, so that both filled and absent optional parts
// go through the reader and the writer.
const ItemWriterFixtureCase item_writer_fixture_cases[] = {
    {"issue_full", "work_items/issue_full.yaml", &fixture_round_trip<IssueFile>},
    {"issue_minimal", "work_items/issue_minimal.yaml", &fixture_round_trip<IssueFile>},
    {"bug_full", "work_items/bug_full.yaml", &fixture_round_trip<BugFile>},
    {"bug_minimal", "work_items/bug_minimal.yaml", &fixture_round_trip<BugFile>},
    {"epic_full", "work_items/epic_full.yaml", &fixture_round_trip<EpicFile>},
    {"epic_minimal", "work_items/epic_minimal.yaml", &fixture_round_trip<EpicFile>},
    {"flow_full", "work_items/flow_full.yaml", &fixture_round_trip<FlowFile>},
    {"flow_minimal", "work_items/flow_minimal.yaml", &fixture_round_trip<FlowFile>},
};

class WorkItemDocumentFixtures : public testing::TestWithParam<ItemWriterFixtureCase> {};

// Passes when the fixture parses, its record survives being written and read, and a second write
// gives identical text. The fixture's own formatting is not compared.
TEST_P(WorkItemDocumentFixtures, WriteWhatWasReadAndReadItBackEqual) {
    EXPECT_TRUE(GetParam().check(GetParam().file));
}

// Names each test after its row, so names must stay unique within the table.
INSTANTIATE_TEST_SUITE_P(Writers, WorkItemDocumentFixtures,
                         testing::ValuesIn(item_writer_fixture_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
