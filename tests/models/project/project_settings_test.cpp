/*
 * Checks how a settings block is read on its own, as the root of a document and not under a
 * project. One test fixes the complete set of defaults, and another separates a project without
 * its own statuses from one whose statuses are present but empty. The table covers the remaining
 * rules for scalars, sorts, custom fields and triggers. Most expectations go through the text
 * dump, but the statuses test inspects the typed value, because it has to tell an empty optional
 * from a filled one.
 */
#include <gtest/gtest.h>

#include "models/project/outcome_table.hpp"
#include "models/project/project_settings.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// The defaults that differ from zero, false or empty are the ones worth pinning down.
TEST(DeserializeProjectSettings, EmptyBlockReadsEveryDefault) {
    for (std::string_view text : {"", "{}"}) {
        SCOPED_TRACE(text);
        // The whole dump is compared, so adding, removing or reordering a settings key in it means
        // updating this text. The same text must come out whether the document is empty or an
        // empty mapping.
        EXPECT_EQ(read_outcome<ProjectSettings>(text),
                  "ok\n"
                  "theme = light\n"
                  "default_view_mode = list\n"
                  "show_completed_days = 7\n"
                  "epics_expanded_by_default = true\n"
                  "backlog_sort_by = priority\n"
                  "saved_completion_filter = outstanding\n"
                  "saved_group_by = epic\n"
                  "saved_label_filters = []\n"
                  "saved_type_filters = []\n"
                  "saved_sorts = []\n"
                  "inherit_assignees = true\n"
                  "inherit_labels = true\n"
                  "inherit_statuses = true\n"
                  "statuses = none\n"
                  "default_channel_id = none\n"
                  "auto_archive_on_complete = false\n"
                  "auto_archive_after_days = none\n"
                  "custom_fields = []\n"
                  "triggers = []\n");
    }
}

TEST(DeserializeProjectSettings, OwnStatusesAbsentNullOrEmptyAreNone) {
    // The first three texts write the key with an empty value or a null, and the last leaves the
    // key out. All four must give an empty optional, not a StatusConfig filled with defaults.
    for (std::string_view text : {"statuses:", "statuses: null", "statuses: ~", "{}"}) {
        SCOPED_TRACE(text);
        auto settings = read_document_as<ProjectSettings>(text);
        // A failed read has no settings to look at, so the test must end here before the
        // dereference below. The message shows the reader's own error.
        ASSERT_TRUE(settings.has_value()) << settings.error().display();
        EXPECT_EQ(settings->statuses, std::nullopt);
    }
    // An empty mapping counts as a value. It goes through the StatusConfig defaults, so the
    // project gets its own set of statuses, which happens to equal the built-in one.
    auto settings = read_document_as<ProjectSettings>("statuses: {}");
    ASSERT_TRUE(settings.has_value()) << settings.error().display();
    // The extra parentheses keep the commas inside the braces from being taken as macro argument
    // separators.
    EXPECT_EQ(settings->statuses, (StatusConfig{std::nullopt, default_statuses(), std::nullopt}));
}

// Unknown keys are skipped, so writing `type` for `field_type` or `action_type` shows up as a
// missing field. Repeated keys are an error in the settings themselves, but inside `params` the
// last one wins: `someone` then `other` leaves `other`. A null or empty custom field default means
// none, yet `0` is Number 0 and a quoted 'null' is text. A mapping there matches no variant, and
// the error names the whole field entry at column 17, not the value. `days_before_due` is signed,
// so -3 is kept and 2147483648 is one too many, while `show_completed_days` is unsigned and
// rejects -1.
const OutcomeCase settings_cases[] = {
    {"one_inherit_flag", "inherit_labels: false",
     "inherit_assignees = true\ninherit_labels = false\ninherit_statuses = true"},
    {"show_completed_zero", "show_completed_days: 0", "show_completed_days = 0"},
    {"show_completed_negative", "show_completed_days: -1",
     "error: show_completed_days: invalid value: integer `-1`, expected u32 at line 1 column 22"},
    {"channel_and_archive_age_null", "default_channel_id: null\nauto_archive_after_days: ~",
     "default_channel_id = none\nauto_archive_after_days = none"},
    {"sort_without_direction", "saved_sorts: [{field: priority}]",
     "error: saved_sorts[0]: missing field `direction` at line 1 column 15"},
    {"sort_without_field", "saved_sorts: [{direction: ascending}]",
     "error: saved_sorts[0]: missing field `field` at line 1 column 15"},
    {"sort_same_field_twice",
     "saved_sorts: [{field: title, direction: ascending}, {field: title, direction: descending}]",
     "saved_sorts[1].field = title\nsaved_sorts[1].direction = descending"},
    {"type_filter_unknown", "saved_type_filters: [epic, story]",
     "error: saved_type_filters[1]: unknown variant `story`, expected one of `epic`, `issue`, "
     "`bug` at line 1 column 28"},
    {"theme_twice", "theme: dark\ntheme: light", "error: duplicate field `theme`"},
    {"root_text", "dark", "error: invalid type: string \"dark\", expected struct ProjectSettings"},
    // custom fields
    {"field_with_type_key", "custom_fields: [{id: f, name: F, type: text}]",
     "error: custom_fields[0]: missing field `field_type` at line 1 column 17"},
    {"field_defaults", "custom_fields: [{id: f, name: F, field_type: select}]",
     "custom_fields[0].required = false\ncustom_fields[0].options = []\n"
     "custom_fields[0].default = none\ncustom_fields[0].applies_to = []\ncustom_fields[0].order = "
     "0"},
    {"field_default_null", "custom_fields: [{id: f, name: F, field_type: number, default: null}]",
     "custom_fields[0].default = none"},
    {"field_default_empty", "custom_fields:\n  - {id: f, name: F, field_type: number, default: }",
     "custom_fields[0].default = none"},
    {"field_default_zero", "custom_fields: [{id: f, name: F, field_type: number, default: 0}]",
     "custom_fields[0].default = Number 0"},
    {"field_default_quoted_null",
     "custom_fields: [{id: f, name: F, field_type: text, default: 'null'}]",
     "custom_fields[0].default = Text \"null\""},
    {"field_default_mapping",
     "custom_fields: [{id: f, name: F, field_type: text, default: {a: 1}}]",
     "error: custom_fields[0]: data did not match any variant of untagged enum "
     "CustomFieldValue at line 1 column 17"},
    {"field_bare_dash", "custom_fields:\n  -\n",
     "error: custom_fields[0]: missing field `id` at line 2 column 4"},
    // triggers
    {"trigger_defaults", "triggers: [{id: t, name: T, event: mentioned}]",
     "triggers[0].conditions.from_status = []\ntriggers[0].conditions.days_before_due = none\n"
     "triggers[0].actions = []\ntriggers[0].enabled = true"},
    {"trigger_without_event", "triggers: [{id: t, name: T}]",
     "error: triggers[0]: missing field `event` at line 1 column 12"},
    {"trigger_bare_dash", "triggers:\n  -\n",
     "error: triggers[0]: missing field `id` at line 2 column 4"},
    {"conditions_empty_value", "triggers:\n  - {id: t, name: T, event: assignment, conditions: }",
     "triggers[0].conditions.to_status = []\ntriggers[0].conditions.labels = []"},
    {"conditions_null", "triggers: [{id: t, name: T, event: assignment, conditions: null}]",
     "error: triggers[0].conditions: invalid type: unit value, expected struct TriggerConditions "
     "at line 1 column 60"},
    {"days_before_due_negative",
     "triggers: [{id: t, name: T, event: due_date_approaching, conditions: {days_before_due: -3}}]",
     "triggers[0].conditions.days_before_due = -3"},
    {"days_before_due_too_big",
     "triggers: [{id: t, name: T, event: due_date_approaching, conditions: {days_before_due: "
     "2147483648}}]",
     "error: triggers[0].conditions.days_before_due: invalid value: integer `2147483648`, expected "
     "i32 at line 1 column 88"},
    {"action_with_type_key",
     "triggers: [{id: t, name: T, event: mentioned, actions: [{type: notify}]}]",
     "error: triggers[0].actions[0]: missing field `action_type` at line 1 column 57"},
    {"action_params_repeat_keeps_last",
     "triggers: [{id: t, name: T, event: mentioned, actions: "
     "[{action_type: assign, params: {user_id: someone, user_id: other}}]}]",
     "triggers[0].actions[0].params.user_id = \"other\""},
    {"action_params_list_value",
     "triggers: [{id: t, name: T, event: mentioned, actions: "
     "[{action_type: notify, params: {users: [a, b]}}]}]",
     "error: triggers[0].actions[0].params.users: invalid type: sequence, expected a string at "
     "line 1 column 95"},
    {"action_params_empty_value",
     "triggers:\n  - {id: t, name: T, event: mentioned, actions: [{action_type: webhook, params: "
     "}]}",
     "triggers[0].actions[0].params = {}"},
};

class SettingsBlock : public testing::TestWithParam<OutcomeCase> {};

TEST_P(SettingsBlock, ReadsAsWritten) {
    // Dump lines are matched whole, so an expected `custom_fields[0].order = 0` cannot be
    // satisfied by a longer line that merely starts the same way.
    EXPECT_TRUE(has_outcome(read_outcome<ProjectSettings>(GetParam().text), GetParam().expected));
}

// The prefix equals the suite name of the plain tests above, so the filter
// `DeserializeProjectSettings*` selects those tests and every row of the table.
INSTANTIATE_TEST_SUITE_P(DeserializeProjectSettings, SettingsBlock,
                         testing::ValuesIn(settings_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
