#include <gtest/gtest.h>

#include "models/project/outcome_table.hpp"
#include "models/project/project.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// Holds just the required keys of a project. The closing newline matters: rows append further
// top-level keys directly after it, and without it they would run on from the closing brace.
#define PROJECT                                                                \
    "project: {id: p, name: P, prefix: HL, created_at: 2024-01-15T10:30:00Z, " \
    "updated_at: 2024-01-15T10:30:00Z}\n"

TEST(DeserializeProjectFile, ProjectBlockAloneTakesEveryDefault) {
    // Optional blocks left out, written with an empty value, or written as empty mappings must all
    // give the same result.
    for (std::string_view rest : {"", "settings:\ncounters:\n", "settings: {}\ncounters: {}\n"}) {
        SCOPED_TRACE(rest);
        auto file = read_document_as<ProjectFile>(std::string(PROJECT) + std::string(rest));
        ASSERT_TRUE(file.has_value()) << file.error().display();
        EXPECT_EQ(file->varnolith, std::nullopt);
        // Compares with a default-constructed value, so the defaults in the struct and those
        // applied by the reader have to stay in step.
        EXPECT_EQ(file->settings, ProjectSettings{});
        EXPECT_EQ(file->counters, (ProjectCounters{0, 0, 0, 0}));
    }
}

// Stamps are normalised to UTC: 10:30 at +02:00 is dumped as 08:30Z. A date without a time is
// refused, but an update earlier than the creation is accepted, as is an empty prefix. Counters
// fill in singly, so `{issue: 12}` leaves the other three at 0, and each is a u32, so 4294967295
// passes and 4294967296 fails. An empty document lacks the `project` field, whereas a root of `~`
// is already the wrong type.
const OutcomeCase project_cases[] = {
    {"empty_document", "", "error: missing field `project`"},
    {"settings_and_counters_only", "settings: {}\ncounters: {}", "error: missing field `project`"},
    {"project_empty_value", "project:\n", "error: project: missing field `id` at line 1 column 9"},
    {"project_null", "project: null",
     "error: project: invalid type: unit value, expected struct Project at line 1 column 10"},
    {"project_without_name",
     "project: {id: p, prefix: X, created_at: 2024-01-15T10:30:00Z, "
     "updated_at: 2024-01-15T10:30:00Z}",
     "error: project: missing field `name` at line 1 column 10"},
    {"project_without_id_and_name", "project: {prefix: X}",
     "error: project: missing field `id` at line 1 column 10"},
    {"project_without_stamps", "project: {id: p, name: P, prefix: X}",
     "error: project: missing field `created_at` at line 1 column 10"},
    {"created_at_with_offset",
     "project: {id: p, name: P, prefix: '', created_at: 2024-01-15T10:30:00+02:00, "
     "updated_at: 2023-01-01T00:00:00Z}",
     "project.prefix = \"\"\nproject.created_at = \"2024-01-15T08:30:00Z\"\n"
     "project.updated_at = \"2023-01-01T00:00:00Z\""},
    {"created_at_date_only",
     "project: {id: p, name: P, prefix: X, created_at: 2024-01-15, updated_at: "
     "2024-01-15T10:30:00Z}",
     "error: project.created_at: premature end of input at line 1 column 50"},
    {"counters_partial", PROJECT "counters: {issue: 12}",
     "counters.epic = 0\ncounters.issue = 12\ncounters.bug = 0\ncounters.flow = 0"},
    {"counters_null", PROJECT "counters: null",
     "error: counters: invalid type: unit value, expected struct ProjectCounters at line 2 column "
     "11"},
    {"counter_max", PROJECT "counters: {bug: 4294967295}", "counters.bug = 4294967295"},
    {"counter_negative", PROJECT "counters: {bug: -1}",
     "error: counters.bug: invalid value: integer `-1`, expected u32 at line 2 column 17"},
    {"counter_too_big", PROJECT "counters: {flow: 4294967296}",
     "error: counters.flow: invalid value: integer `4294967296`, expected u32 at line 2 column 18"},
    {"counters_twice", PROJECT "counters: {}\ncounters: {}", "error: duplicate field `counters`"},
    {"settings_null", PROJECT "settings: null",
     "error: settings: invalid type: unit value, expected struct ProjectSettings at line 2 column "
     "11"},
    // Only settings.default_channel_id is a setting; beside `project` it is an unknown key.
    {"top_level_default_channel_skipped", PROJECT "default_channel_id: ch-1",
     "settings.default_channel_id = none"},
    {"header_kept", "varnolith: {format_version: 1}\n" PROJECT, "varnolith.format_version = 1"},
    {"root_sequence", "- project", "error: invalid type: sequence, expected struct ProjectFile"},
    {"root_null", "~", "error: invalid type: unit value, expected struct ProjectFile"},
};

#undef PROJECT

class ProjectDocument : public testing::TestWithParam<OutcomeCase> {};

TEST_P(ProjectDocument, ReadsAsWritten) {
    // The outcome is text for both success and failure, so rows of either kind need no branch
    // here.
    EXPECT_TRUE(has_outcome(read_outcome<ProjectFile>(GetParam().text), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(DeserializeProjectFile, ProjectDocument, testing::ValuesIn(project_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
