/*
 * Checks how the application data file is read: which keys may be left out, what they default to,
 * and which error a bad value gives. Only the project list is required at the top level. The first
 * two tests compare fields of the parsed record, and the table after them compares the dumped
 * record or the error text. Much of it is about the difference between a key that is absent, one
 * without a value and one set to null, which are not treated alike.
 */
#include <gtest/gtest.h>

#include "models/project/app_data.hpp"
#include "models/project/outcome_table.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

TEST(DeserializeAppDataFile, EmptyProjectListTakesEveryDefault) {
    auto file = read_document_as<AppDataFile>("projects: []");
    // The error text is built only if the check fails, so error() is not called on a good result.
    // ASSERT also ends the test before file is dereferenced.
    ASSERT_TRUE(file.has_value()) << file.error().display();
    EXPECT_EQ(file->theme, ThemeMode::Dark);
    EXPECT_EQ(file->text_size, TextSize::Medium);
    EXPECT_EQ(file->item_terminology, ItemTerminology::Task);
    // With the key absent, the status set comes with the default header. The next test shows that
    // a key that is present but has no header leaves it empty.
    EXPECT_EQ(file->global_statuses,
              (StatusConfig{default_metadata_header(), default_statuses(), std::nullopt}));
    EXPECT_EQ(file->last_opened_project, std::nullopt);
    EXPECT_FALSE(file->split_screen_enabled);
    EXPECT_EQ(file->onboarding, OnboardingData{});
    EXPECT_EQ(file->user_name, "");
    EXPECT_EQ(file->user_email, "");
    // What a loader uses for a missing file is the same record.
    EXPECT_EQ(*file, AppDataFile{});
}

// Absent, empty and null each mean something else for the application-wide status set.
TEST(DeserializeAppDataFile, GlobalStatusesAbsentEmptyAndNullDiffer) {
    // A key without a value reads like an empty mapping: the built-in statuses are filled in, but
    // there is no header.
    auto empty = read_document_as<AppDataFile>("projects: []\nglobal_statuses:\n");
    ASSERT_TRUE(empty.has_value()) << empty.error().display();
    EXPECT_EQ(empty->global_statuses,
              (StatusConfig{std::nullopt, default_statuses(), std::nullopt}));

    // One key given leaves the others to their defaults. The choice "review" is kept as written
    // although that built-in status is not a completed one; reading does not check it.
    auto only_complete = read_document_as<AppDataFile>(
        "projects: []\nglobal_statuses: {default_complete_status: review}");
    ASSERT_TRUE(only_complete.has_value()) << only_complete.error().display();
    EXPECT_EQ(only_complete->global_statuses,
              (StatusConfig{std::nullopt, default_statuses(), "review"}));

    // A written null is refused where an empty value was accepted. Column 18 is the null itself,
    // after the 17 characters of "global_statuses: ".
    EXPECT_EQ(read_error<AppDataFile>("projects: []\nglobal_statuses: null"),
              "global_statuses: invalid type: unit value, expected struct StatusConfig at line 2 "
              "column 18");
}

#define WIZARD "projects: []\nonboarding:\n  wizard_responses: "

// Only the first missing field is reported: an entry of {} names path, and name is reported only
// once path is there. In the same way the wizard cases add one required key at a time to reach the
// next message. Missing archive_days reads as none, which differs from 0, and a missing
// use_default_assignees as false. Repeated hints and two projects with the same folder are kept,
// but a key written twice is an error. Errors about the root itself carry no line or column.
const OutcomeCase app_data_cases[] = {
    {"empty_document", "", "error: missing field `projects`"},
    {"header_skipped", "varnolith: {format_version: 1}\nprojects: []", "projects = []"},
    {"entry_without_name", "projects: [{path: /p}]",
     "error: projects[0]: missing field `name` at line 1 column 12"},
    {"entry_without_path_and_name", "projects: [{}]",
     "error: projects[0]: missing field `path` at line 1 column 12"},
    {"entry_bare_dash", "projects:\n  -\n",
     "error: projects[0]: missing field `path` at line 2 column 4"},
    {"entries_same_folder", "projects: [{path: /p, name: A}, {path: /p, name: B}]",
     "projects[0].path = \"/p\"\nprojects[1].path = \"/p\""},
    {"text_size_unknown", "projects: []\ntext_size: huge",
     "error: text_size: unknown variant `huge`, expected one of `small`, `medium`, `large`, "
     "`extra_large` at line 2 column 12"},
    {"last_project_null", "projects: []\nlast_opened_project: null", "last_opened_project = none"},
    {"assignee_without_type", "projects: []\nglobal_assignees: [{id: a, name: A, alias: a}]",
     "error: global_assignees[0]: missing field `type` at line 2 column 20"},
    {"label_without_colour", "projects: []\nglobal_labels: [{id: l, name: L}]",
     "error: global_labels[0]: missing field `colour` at line 2 column 17"},
    {"onboarding_null", "projects: []\nonboarding: null",
     "error: onboarding: invalid type: unit value, expected struct OnboardingData at line 2 column "
     "13"},
    {"onboarding_empty_value", "projects: []\nonboarding:\n",
     "onboarding.wizard_completed = false\nonboarding.wizard_responses = none\n"
     "onboarding.getting_started.dismissed = false\nonboarding.seen_hints = []"},
    {"getting_started_null", "projects: []\nonboarding: {getting_started: null}",
     "error: onboarding.getting_started: invalid type: unit value, expected struct "
     "GettingStartedState at line 2 column 31"},
    {"getting_started_empty_value", "projects: []\nonboarding:\n  getting_started:\n",
     "onboarding.getting_started.created_project = false"},
    {"completed_at_without_completed",
     "projects: []\nonboarding: {wizard_completed_at: 2024-01-15T10:31:12Z}",
     "onboarding.wizard_completed = false\nonboarding.wizard_completed_at = "
     "\"2024-01-15T10:31:12Z\""},
    {"seen_hints_keep_repeats", "projects: []\nonboarding: {seen_hints: [a, a]}",
     "onboarding.seen_hints[0] = \"a\"\nonboarding.seen_hints[1] = \"a\""},
    {"wizard_null", WIZARD "null", "onboarding.wizard_responses = none"},
    {"wizard_without_theme", WIZARD "{archive_mode: manual}",
     "error: onboarding.wizard_responses: missing field `theme` at line 3 column 21"},
    {"wizard_without_labels_choice", WIZARD "{theme: dark, archive_mode: manual}",
     "error: onboarding.wizard_responses: missing field `use_default_labels` at line 3 column 21"},
    {"wizard_without_gitignore_choice",
     WIZARD "{theme: dark, archive_mode: manual, use_default_labels: true}",
     "error: onboarding.wizard_responses: missing field `use_gitignore` at line 3 column 21"},
    {"wizard_days_absent",
     WIZARD
     "{theme: dark, archive_mode: auto_after_days, use_default_labels: true, use_gitignore: false}",
     "onboarding.wizard_responses.use_default_assignees = false\n"
     "onboarding.wizard_responses.archive_days = none"},
    {"wizard_days_zero",
     WIZARD "{theme: dark, archive_mode: manual, archive_days: 0, use_default_labels: true, "
            "use_gitignore: false}",
     "onboarding.wizard_responses.archive_days = 0"},
    {"wizard_days_too_big",
     WIZARD "{theme: dark, archive_mode: manual, archive_days: 4294967296, use_default_labels: "
            "true, use_gitignore: false}",
     "error: onboarding.wizard_responses.archive_days: invalid value: integer `4294967296`, "
     "expected u32 at line 3 column 71"},
    {"user_details", "projects: []\nuser_name: Mara Quist\nuser_email: mara@example.org",
     "user_name = \"Mara Quist\"\nuser_email = \"mara@example.org\""},
    {"user_name_only", "projects: []\nuser_name: Mara", "user_name = \"Mara\"\nuser_email = \"\""},
    {"user_email_twice", "projects: []\nuser_email: a@b\nuser_email: c@d",
     "error: duplicate field `user_email`"},
    {"projects_twice", "projects: []\nprojects: []", "error: duplicate field `projects`"},
    {"root_sequence", "- projects", "error: invalid type: sequence, expected struct AppDataFile"},
};

#undef WIZARD

class AppDataDocument : public testing::TestWithParam<OutcomeCase> {};

TEST_P(AppDataDocument, ReadsAsWritten) {
    // The expected text of a successful read is just an excerpt of the dump, one or more lines
    // long, so the matching is left to has_outcome and is not a plain comparison.
    EXPECT_TRUE(has_outcome(read_outcome<AppDataFile>(GetParam().text), GetParam().expected));
}

// The tests are listed as DeserializeAppDataFile/AppDataDocument.ReadsAsWritten/ followed by the
// case name, which is also how to run a single case with a filter.
INSTANTIATE_TEST_SUITE_P(DeserializeAppDataFile, AppDataDocument, testing::ValuesIn(app_data_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
