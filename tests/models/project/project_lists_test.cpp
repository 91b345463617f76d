/*
 * Checks the four documents that each hold one optional list: labels, channels, sprints and
 * assignees. The first test compares complete dumps for documents without content. The table then
 * covers single entries, with every row carrying its own reader so that one parameterized test
 * serves all four types. The rows separate what the readers enforce, such as required keys, known
 * variants and real calendar dates, from what they let through, such as repeated ids, repeated
 * aliases or a sprint that ends before it starts.
 */
#include <gtest/gtest.h>

#include "models/project/outcome_table.hpp"
#include "models/project/project_lists.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

TEST(ProjectListDocuments, EmptyDocumentIsNoHeaderAndAnEmptyList) {
    // No text, an empty mapping and a lone comment must be indistinguishable to the readers.
    for (std::string_view text : {"", "{}", "# nothing yet\n"}) {
        SCOPED_TRACE(text);
        // Equality on the whole outcome, unlike the partial match used for the table, also proves
        // that the dump has no further lines.
        EXPECT_EQ(read_outcome<LabelsFile>(text), "ok\nvarnolith = none\nlabels = []\n");
        EXPECT_EQ(read_outcome<ChannelsFile>(text), "ok\nvarnolith = none\nchannels = []\n");
        EXPECT_EQ(read_outcome<SprintsFile>(text), "ok\nvarnolith = none\nsprints = []\n");
        EXPECT_EQ(read_outcome<AssigneesFile>(text), "ok\nvarnolith = none\nassignees = []\n");
    }
}

struct ListCase {
    const char* name;
    // Returns text whatever the document type, which is what lets rows for different types share
    // this struct.
    std::string (*read)(std::string_view text);
    std::string_view text;
    std::string_view expected;  // as in OutcomeCase
};

// Short names for the reader instantiations keep the rows below readable. Each is a plain function
// pointer that fits `ListCase::read`.
constexpr auto labels = &read_outcome<LabelsFile>;
constexpr auto channels = &read_outcome<ChannelsFile>;
constexpr auto sprints = &read_outcome<SprintsFile>;
constexpr auto assignees = &read_outcome<AssigneesFile>;

// Null is accepted for an optional field such as `start_date` but rejected for the list itself.
// Dates must be a bare, existing day: a time after the date is trailing input, and 2024-02-30 is
// out of range. Both errors point at column 40, where the value starts, whereas a missing key
// points at the entry. Under a bare dash the entry reads as an empty mapping, so its first
// required key, `id`, is reported. `alias` defaults to an empty string in channels but is required
// in assignees. Colours are not validated: `red` and `#12` both pass, the latter quoted because
// YAML would otherwise start a comment at the `#`.
const ListCase list_cases[] = {
    // documents
    {"sprints_header_only", sprints, "varnolith: {format_version: 1}", "sprints = []"},
    {"sprints_empty_value", sprints, "sprints:", "sprints = []"},
    {"sprints_null", sprints, "sprints: null",
     "error: sprints: invalid type: unit value, expected a sequence at line 1 column 10"},
    {"other_documents_key_skipped", sprints, "labels: [{id: x}]", "sprints = []"},
    {"list_key_twice", labels, "labels: []\nlabels: []", "error: duplicate field `labels`"},
    {"root_sequence", labels, "- id: a",
     "error: invalid type: sequence, expected struct LabelsFile"},
    {"root_text", channels, "channels",
     "error: invalid type: string \"channels\", expected struct ChannelsFile"},
    // labels
    {"label_bare_dash", labels, "labels:\n  -\n",
     "error: labels[0]: missing field `id` at line 2 column 4"},
    {"label_without_colour", labels, "labels: [{id: a, name: A}]",
     "error: labels[0]: missing field `colour` at line 1 column 10"},
    {"label_no_cross_checks", labels,
     "labels: [{id: a, name: A, colour: red}, {id: a, name: B, colour: '#12'}]",
     "labels[1].id = \"a\"\nlabels[1].colour = \"#12\"\nlabels[1].description = none"},
    // channels
    {"channel_defaults", channels, "channels: [{id: c, name: C, colour: '#000000'}]",
     "channels[0].alias = \"\"\nchannels[0].description = none\nchannels[0].order = 0"},
    {"channel_without_colour", channels, "channels: [{id: c, name: C, alias: c}]",
     "error: channels[0]: missing field `colour` at line 1 column 12"},
    {"channel_without_name_and_colour", channels, "channels: [{id: c}]",
     "error: channels[0]: missing field `name` at line 1 column 12"},
    {"channel_same_alias_twice", channels,
     "channels: [{id: a, name: A, alias: x, colour: c}, {id: b, name: B, alias: x, colour: c}]",
     "channels[0].alias = \"x\"\nchannels[1].alias = \"x\""},
    // sprints
    {"sprint_defaults", sprints, "sprints: [{id: s, name: S}]",
     "sprints[0].start_date = none\nsprints[0].end_date = none\nsprints[0].active = true"},
    {"sprint_inactive", sprints, "sprints: [{id: s, name: S, active: false}]",
     "sprints[0].active = false"},
    {"sprint_dates_null_or_empty", sprints,
     "sprints:\n  - {id: s, name: S, start_date: null, end_date: }",
     "sprints[0].start_date = none\nsprints[0].end_date = none"},
    {"sprint_ends_before_start", sprints,
     "sprints: [{id: s, name: S, start_date: 2024-03-01, end_date: 2024-02-01}]",
     "sprints[0].start_date = \"2024-03-01\"\nsprints[0].end_date = \"2024-02-01\""},
    {"sprint_date_time", sprints, "sprints: [{id: s, name: S, start_date: 2024-02-05T09:00:00Z}]",
     "error: sprints[0].start_date: trailing input at line 1 column 40"},
    {"sprint_february_30", sprints, "sprints: [{id: s, name: S, start_date: 2024-02-30}]",
     "error: sprints[0].start_date: input is out of range at line 1 column 40"},
    // assignees
    {"assignee_defaults", assignees, "assignees: [{id: a, name: A, type: person, alias: al}]",
     "assignees[0].avatar = none\nassignees[0].active = true"},
    {"assignee_without_type", assignees, "assignees: [{id: a, name: A, alias: al}]",
     "error: assignees[0]: missing field `type` at line 1 column 13"},
    {"assignee_unknown_type", assignees, "assignees: [{id: a, name: A, type: robot, alias: al}]",
     "error: assignees[0].type: unknown variant `robot`, expected `person` or `ai_agent` at line 1 "
     "column 36"},
    {"assignee_without_alias", assignees, "assignees: [{id: a, name: A, type: ai_agent}]",
     "error: assignees[0]: missing field `alias` at line 1 column 13"},
};

class ProjectListDocument : public testing::TestWithParam<ListCase> {};

TEST_P(ProjectListDocument, ReadsAsWritten) {
    // For a successful read only the lines named by the row are checked, so a row says nothing
    // about the other keys.
    EXPECT_TRUE(has_outcome(GetParam().read(GetParam().text), GetParam().expected));
}

// Yields names such as `ProjectLists/ProjectListDocument.ReadsAsWritten/sprint_defaults`, which
// can be used to run one row alone.
INSTANTIATE_TEST_SUITE_P(ProjectLists, ProjectListDocument, testing::ValuesIn(list_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
