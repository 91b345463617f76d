/*
 * Pins down the YAML text that project, settings, list, terminal and app data records are written
 * as. Records are built in code, turned into text by `written`, and compared with either the whole
 * expected text, where key order and presence both count, or a fragment of it. `reads_back_equal`
 * covers the other direction by reading that text and comparing canonical dumps. The last part
 * takes fixture documents through read, write and read again, driven by a table of function
 * pointers. The tests share just constants and `new_project`, which returns a fresh record on each
 * call, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "models/writers/app_data_writer.hpp"
#include "models/writers/list_writers.hpp"
#include "models/writers/project_writer.hpp"
#include "models/writers/status_writer.hpp"
#include "models/writers/terminal_writers.hpp"
#include "round_trip.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// The last argument counts nanoseconds. Zero gives a time without a fraction, 08:30:00Z.
const Timestamp jan15 = Timestamp::from_parts({2024, 1, 15}, 8, 30, 0, 0);
// 250000000 nanoseconds are written as .250, so this value covers the fractional form that `jan15`
// does not.
const Timestamp mar2 = Timestamp::from_parts({2024, 3, 2}, 17, 5, 9, 250000000);

// Sets the header and the identity block and leaves settings and counters as constructed, so the
// texts expected from it also pin the default values of those two blocks.
ProjectFile new_project() {
    ProjectFile file;
    file.varnolith = default_metadata_header();
    file.project = {"6f1c2e1a-8d43-4b7e-9a8e-2f0d5c3b7a10", "Harbour Ledger", "HL", jan15, mar2};
    return file;
}

// Compares the whole text, so a changed default, a new key or a different key order fails here.
// The optional settings that the next test fills in must leave no key behind when they are unset.
TEST(ProjectFileWriter, NewProjectWritesTheElevenSettingsKeysAndAllCounters) {
    EXPECT_EQ(written(new_project()),
              "varnolith:\n"
              "  format_version: 1\n"
              "  generator: varnolith\n"
              "  project_url: https://varnolith.invalid\n"
              "project:\n"
              "  id: 6f1c2e1a-8d43-4b7e-9a8e-2f0d5c3b7a10\n"
              "  name: Harbour Ledger\n"
              "  prefix: HL\n"
              "  created_at: 2024-01-15T08:30:00Z\n"
              "  updated_at: 2024-03-02T17:05:09.250Z\n"
              "settings:\n"
              "  theme: light\n"
              "  default_view_mode: list\n"
              "  show_completed_days: 7\n"
              "  epics_expanded_by_default: true\n"
              "  backlog_sort_by: priority\n"
              "  saved_completion_filter: outstanding\n"
              "  saved_group_by: epic\n"
              "  inherit_assignees: true\n"
              "  inherit_labels: true\n"
              "  inherit_statuses: true\n"
              "  auto_archive_on_complete: false\n"
              "counters:\n"
              "  epic: 0\n"
              "  issue: 0\n"
              "  bug: 0\n"
              "  flow: 0\n");
}

// Fills some optional settings and leaves others empty, then checks fragments of one text. Within
// a custom field, empty `options` and `applies_to` lose their keys, while a trigger without
// actions still gets `actions: []`.
TEST(ProjectFileWriter, WritesOnlyTheOptionalPartsThatHoldSomething) {
    ProjectFile file = new_project();
    file.varnolith->project_url.reset();
    ProjectSettings& s = file.settings;
    // Zero is a value here and not absence: the key must appear as `auto_archive_after_days: 0`,
    // although an unset option writes no key.
    s.auto_archive_after_days = 0;
    s.saved_sorts = {{SortField::DueDate, SortDirection::Descending}};
    // Holds a default that is explicitly null, which differs from holding no default: the first is
    // written as `default: null`, the second leaves the key out.
    CustomFieldDefinition with_null_default{
        "cf-1", "Reviewed", CustomFieldType::Checkbox, false, {}, CustomFieldValue::null(), {}, 0};
    // The options are digits stored as text, so they must come out quoted as "1" and "2". The
    // numeric default 3 is written as 3.0, which keeps it apart from such texts.
    CustomFieldDefinition number{"cf-2",
                                 "Points",
                                 CustomFieldType::Number,
                                 true,
                                 {"1", "2"},
                                 CustomFieldValue::number(3),
                                 {ItemType::Issue},
                                 -1};
    s.custom_fields = {with_null_default, number};
    // One condition is enough for the `conditions` block to be written, and it then holds just
    // `days_before_due: -3`. The second trigger has no condition and gets no such block.
    Trigger only_days{"tr-1", "Due soon", TriggerEvent::DueDateApproaching, {}, {}, true};
    only_days.conditions.days_before_due = -3;
    Trigger empty{"tr-2", "Ping", TriggerEvent::Mentioned, {}, {}, false};
    // The params are given as `url` then `a` but expected as `a` then `url`, so the written order
    // is that of the keys and not that of insertion. The second action has no params and writes no
    // `params` key.
    empty.actions = {{TriggerActionType::Webhook, {{"url", "https://x.test"}, {"a", "1"}}},
                     {TriggerActionType::Notify, {}}};
    s.triggers = {only_days, empty};

    const std::string text = written(file);
    // Begins at the last plain setting and ends with the `counters:` line, so the fragment also
    // proves that nothing is written between these keys or after the triggers.
    const std::string settings_tail =
        "  auto_archive_on_complete: false\n"
        "  auto_archive_after_days: 0\n"
        "  custom_fields:\n"
        "  - id: cf-1\n"
        "    name: Reviewed\n"
        "    field_type: checkbox\n"
        "    required: false\n"
        "    default: null\n"
        "    order: 0\n"
        "  - id: cf-2\n"
        "    name: Points\n"
        "    field_type: number\n"
        "    required: true\n"
        "    options:\n"
        "    - \"1\"\n"
        "    - \"2\"\n"
        "    default: 3.0\n"
        "    applies_to:\n"
        "    - issue\n"
        "    order: -1\n"
        "  triggers:\n"
        "  - id: tr-1\n"
        "    name: Due soon\n"
        "    event: due_date_approaching\n"
        "    conditions:\n"
        "      days_before_due: -3\n"
        "    actions: []\n"
        "    enabled: true\n"
        "  - id: tr-2\n"
        "    name: Ping\n"
        "    event: mentioned\n"
        "    actions:\n"
        "    - action_type: webhook\n"
        "      params:\n"
        "        a: \"1\"\n"
        "        url: https://x.test\n"
        "    - action_type: notify\n"
        "    enabled: false\n"
        "counters:\n";
    // Searches for a fragment because the start of the document is pinned by the previous test.
    // The full text is streamed so that a failure shows what was written.
    EXPECT_NE(text.find(settings_tail), std::string::npos) << text;
    // A header without an address says so; a missing key would read as the built-in address.
    EXPECT_NE(text.find("  generator: varnolith\n  project_url: null\nproject:\n"),
              std::string::npos)
        << text;
    // An explicit null default is written as null, which reads back as no default.
    file.settings.custom_fields[0].default_value.reset();
    // Needs the reset just above: the record read back has no default, so its dump is compared
    // with that of a record without one. `text` was taken before the reset and still shows the
    // null form.
    EXPECT_TRUE(reads_back_equal(file));
    // Fixes the place of the sorts between the saved grouping and the inherit switches. List items
    // start at the same indentation as their key.
    EXPECT_NE(text.find("  saved_group_by: epic\n  saved_sorts:\n  - field: due_date\n"
                        "    direction: descending\n  inherit_assignees: true\n"),
              std::string::npos)
        << text;
}

// Checks values and not layout: the record is written, read and compared by dump, with optional
// settings that the exact texts above leave out.
TEST(ProjectFileWriter, RecordsReadBackEqual) {
    ProjectFile file = new_project();
    file.settings.statuses = StatusConfig{std::nullopt, {{"open", "Open", false, true, 0}}, "open"};
    file.settings.default_channel_id = "ch-main";
    // The text "true" must be quoted when written, or it would come back as a boolean and not as a
    // label.
    file.settings.saved_label_filters = {"true", "needs design"};
    file.settings.saved_type_filters = {ItemType::Bug};
    // 4294967295 is the largest unsigned 32-bit value, so a counter passing through a signed
    // 32-bit type on the way would not survive.
    file.counters = {3, 41, 7, 4294967295u};
    EXPECT_TRUE(reads_back_equal(file));
}

// Covers four list documents and an empty one. A record without a header starts directly at its
// list key, and an empty list is written as `[]` so that the key stays present.
TEST(ListWriters, AbsentOptionalFieldsLeaveTheirKeysOut) {
    // The first sprint has no dates and the second has both, so one text shows the two date keys
    // left out and written.
    SprintsFile sprints{default_metadata_header(),
                        {{"sp-1", "Sprint 1", std::nullopt, std::nullopt, false},
                         {"sp-2", "Sprint 2", Date{2025, 3, 1}, Date{2025, 3, 14}, true}}};
    // The colour begins with `#`, which would start a comment if it stood unquoted after the
    // space, so the expected text has it in quotes.
    LabelsFile labels{std::nullopt, {{"lb-1", "urgent", "#FF0000", std::nullopt}}};
    AssigneesFile assignees{
        std::nullopt,
        {{"as-1", "Claude Code", AssigneeType::AiAgent, std::nullopt, "claude", true}}};
    ChannelsFile channels{std::nullopt, {{"main", "Main", "main", "#2ca02c", "Day to day", 2}}};
    // The texts are produced while the table is being built, so the loop below has nothing left to
    // do but compare. `name` only labels a failure.
    const struct {
        const char* name;
        std::string text;
        std::string_view expected;
    } cases[] = {
        {"sprints", written(sprints),
         "varnolith:\n  format_version: 1\n  generator: varnolith\n"
         "  project_url: https://varnolith.invalid\n"
         "sprints:\n- id: sp-1\n  name: Sprint 1\n  active: false\n"
         "- id: sp-2\n  name: Sprint 2\n  start_date: 2025-03-01\n  end_date: 2025-03-14\n"
         "  active: true\n"},
        {"labels", written(labels), "labels:\n- id: lb-1\n  name: urgent\n  colour: \"#FF0000\"\n"},
        {"assignees", written(assignees),
         "assignees:\n- id: as-1\n  name: Claude Code\n  type: ai_agent\n  alias: claude\n"
         "  active: true\n"},
        {"channels", written(channels),
         "channels:\n- id: main\n  name: Main\n  alias: main\n  colour: \"#2ca02c\"\n"
         "  description: Day to day\n  order: 2\n"},
        {"empty_labels", written(LabelsFile{}), "labels: []\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

// Unlike the optional fields of the list documents, an absent shell or folder keeps its key with a
// null value. An absent `active_id` does leave its key out.
TEST(TerminalWriters, ShellAndFolderAreNullWhenAbsentAndTitleIsNeverWritten) {
    ProjectTerminalsFile terminals;
    terminals.id_counter = 2;
    // The title is set on purpose, and the exact text below proves that it does not reach the
    // document.
    terminals.terminals = {{1, "Agent", std::nullopt, std::nullopt, TerminalColour::Grey,
                            TerminalIcon::DevilsAdvocate, "live title"}};
    EXPECT_EQ(written(terminals),
              "id_counter: 2\n"
              "terminals:\n"
              "- id: 1\n  name: Agent\n  shell: null\n  working_directory: null\n  colour: grey\n"
              "  icon: devils_advocate\n");
    terminals.active_id = 1;
    // The title has to be cleared before the comparison, since it is not in the text and a record
    // read from that text cannot have it.
    terminals.terminals[0].title.reset();
    EXPECT_TRUE(reads_back_equal(terminals));

    AgentTemplatesFile templates{default_metadata_header(),
                                 {{"tpl-1", "Reviewer", TerminalColour::Red,
                                   TerminalIcon::CodeReview, std::nullopt, jan15, mar2}}};
    // Has `created_at` directly after `icon`, which shows that the absent optional value between
    // them wrote no key.
    EXPECT_NE(written(templates).find("  icon: code_review\n  created_at: 2024-01-15T08:30:00Z\n"),
              std::string::npos);
    EXPECT_TRUE(reads_back_equal(templates));
}

// Pins the text of a default-constructed record with one global status added. The default theme
// here is dark, while the project settings default to light.
TEST(AppDataWriter, FirstRunStateAndEmptyLists) {
    AppDataFile app;
    app.global_statuses =
        StatusConfig{std::nullopt, {{"done", "Done", true, true, 0}}, std::nullopt};
    EXPECT_EQ(written(app),
              "projects: []\n"
              "theme: dark\n"
              "text_size: medium\n"
              "item_terminology: task\n"
              "global_assignees: []\n"
              "global_labels: []\n"
              "global_statuses:\n"
              "  statuses:\n"
              "  - id: done\n    name: Done\n    is_completed: true\n    show_on_board: true\n"
              "    order: 0\n"
              "split_screen_enabled: false\n"
              "onboarding:\n"
              "  wizard_completed: false\n"
              "  getting_started:\n"
              "    created_project: false\n    created_task: false\n    visited_board: false\n"
              "    visited_settings: false\n    dismissed: false\n"
              "  seen_hints: []\n");
}

// The user's details are optional keys: a document without them is written as before, byte for
// byte, and one with them reads back the same.
TEST(AppDataWriter, UserDetailsAreWrittenOnlyWhenGiven) {
    // An empty string stands for a detail that was not given. Each tail starts at `seen_hints`, so
    // it shows both which keys follow and which are missing.
    const struct {
        const char* name;
        const char* user_name;
        const char* user_email;
        const char* tail;  // how the text ends after the onboarding block
    } cases[] = {
        {"neither", "", "", "  seen_hints: []\n"},
        {"both", "Mara Quist", "mara@example.org",
         "  seen_hints: []\nuser_name: Mara Quist\nuser_email: mara@example.org\n"},
        {"name_only", "Mara", "", "  seen_hints: []\nuser_name: Mara\n"},
        {"email_only", "", "mara@example.org", "  seen_hints: []\nuser_email: mara@example.org\n"},
        {"texts_yaml_would_misread", "null", "a: #b", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppDataFile app;
        app.projects = {{"/home/mara/ledger", "Ledger"}};
        app.user_name = c.user_name;
        app.user_email = c.user_email;
        const std::string text = written(app);
        // The last case has no tail because its texts need quoting. It checks only that they
        // survive reading, whichever quoting the writer picks.
        if (c.tail) {
            EXPECT_TRUE(text.ends_with(c.tail)) << text;
        }
        EXPECT_TRUE(reads_back_equal(app));
        // Reads the text once more because `reads_back_equal` returns a verdict and not the
        // record, which is needed here to write it again and compare byte for byte.
        auto again = read_yaml_document(
            text, [](const yaml::Node& n) { return yaml::Reader<AppDataFile>::read(n); });
        // Uses ASSERT so that the test stops here on a failed read, before `*again` is
        // dereferenced.
        ASSERT_TRUE(again.has_value()) << again.error().display();
        EXPECT_EQ(written(*again), text);
    }
}

// A single bad path turns the whole result into an error, so no partial document comes out.
TEST(AppDataWriter, PathsThatAreNotUtf8FailTheWholeText) {
    AppDataFile app;
    // The byte 0xE9 opens a three-byte UTF-8 sequence, but the string ends there, so the path
    // cannot be valid text.
    app.projects = {{"/home/mara/caf\xe9", "Cafe"}};
    EXPECT_EQ(written(app), "error: path contains invalid UTF-8 characters");
    // Replaces the bad path with a valid one that holds a colon followed by a space and double
    // quotes, both of which need quoting and escaping in YAML.
    app.projects = {{"/home/mara/a project: \"x\"", "Side Quest"}};
    app.last_opened_project = "/home/mara/a project: \"x\"";
    app.onboarding.wizard_completed_at = mar2;
    app.onboarding.wizard_responses =
        WizardResponses{ThemeMode::Dark, true, ArchiveMode::AutoAfterDays, 30, false, true};
    // The hint "null" must return as text and not as a null value.
    app.onboarding.seen_hints = {"board", "null"};
    EXPECT_TRUE(reads_back_equal(app));
}

// One fixture check. The record type is hidden behind the function pointer, so a single table can
// mix different documents.
struct ProjectWriterFixtureCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    // Path relative to the directory given by `VARNOLITH_FIXTURES`.
    const char* file;
    testing::AssertionResult (*check)(const std::filesystem::path&);
};

// A new document type joins by adding a row with its own instance of `fixture_round_trip`. The
// template argument must match what the fixture holds, since the compiler cannot check that
// pairing.
const ProjectWriterFixtureCase project_writer_fixture_cases[] = {
    {"project", "project/project.yaml", &fixture_round_trip<ProjectFile>},
    {"statuses", "project/statuses.yaml", &fixture_round_trip<StatusConfig>},
    {"labels", "project/labels.yaml", &fixture_round_trip<LabelsFile>},
    {"channels", "project/channels.yaml", &fixture_round_trip<ChannelsFile>},
    {"sprints", "project/sprints.yaml", &fixture_round_trip<SprintsFile>},
    {"assignees", "project/assignees.yaml", &fixture_round_trip<AssigneesFile>},
    {"terminals", "project/terminals.yaml", &fixture_round_trip<ProjectTerminalsFile>},
    {"templates", "project/agent_templates.yaml", &fixture_round_trip<AgentTemplatesFile>},
    {"app_data", "project/projects.yaml", &fixture_round_trip<AppDataFile>},
};

class ProjectDocumentFixtures : public testing::TestWithParam<ProjectWriterFixtureCase> {};

// Compares records and rewritten text, not the fixture's own bytes, so a fixture may use comments
// or a layout that the writer does not reproduce.
TEST_P(ProjectDocumentFixtures, WriteWhatWasReadAndReadItBackEqual) {
    EXPECT_TRUE(GetParam().check(GetParam().file));
}

// The lambda names each test after its row, so a failure points to the document and not to an
// index.
INSTANTIATE_TEST_SUITE_P(Writers, ProjectDocumentFixtures,
                         testing::ValuesIn(project_writer_fixture_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
