#include <gtest/gtest.h>

#include "item_documents.hpp"

namespace varnolith::test {
namespace {

using test::PrintTo;

// A macro and not a constant, because the rows rely on the compiler joining neighbouring string
// literals. It is 20 characters long, and many expected columns depend on that, so a longer or
// shorter text would shift them.
#define TS "2024-01-15T10:30:00Z"

// An empty value for subtasks is an empty list but null is an error; time_tracking takes an empty
// value as none and {} as present. Hours accept the plain integer 2, yet refuse a quoted '2' and
// the hexadecimal 0x10, which is reported as integer 16. The total_hours key isn't a declared one,
// so it is kept as written and comes after logged. A subtask that gives only id and title starts
// as pending with order 0, and a time entry is billable unless it says false. With a bare dash, id
// is named as missing before title.
const BlockCase subtask_and_time_cases[] = {
    {"subtasks_empty_value", I, "  subtasks:\n", "issue.subtasks = []\n"},
    {"subtasks_null", I, "  subtasks: null",
     "error: issue.subtasks: invalid type: unit value, expected a sequence at line 4 column 13"},
    {"subtask_minimal", I, "  subtasks: [{id: s1, title: Do it}]",
     "issue.subtasks[0].id = \"s1\"\nissue.subtasks[0].title = \"Do it\"\n"
     "issue.subtasks[0].status = pending\nissue.subtasks[0].assignee_id = none\n"
     "issue.subtasks[0].estimated_hours = none\nissue.subtasks[0].completed_at = none\n"
     "issue.subtasks[0].order = 0\n"},
    {"subtask_without_title", E, "  subtasks: [{id: s1}]",
     "error: epic.subtasks[0]: missing field `title` at line 4 column 14"},
    {"subtask_bare_dash", I, "  subtasks:\n    -\n",
     "error: issue.subtasks[0]: missing field `id` at line 5 column 6"},
    {"subtask_status_unknown", I, "  subtasks: [{id: s1, title: t, status: done}]",
     "error: issue.subtasks[0].status: unknown variant `done`, expected one of `pending`, "
     "`in_progress`, `completed`, `cancelled` at line 4 column 41"},
    {"estimate_integer", I, "  subtasks: [{id: s1, title: t, estimated_hours: 2}]",
     "issue.subtasks[0].estimated_hours = 2\n"},
    {"estimate_quoted", I, "  subtasks: [{id: s1, title: t, estimated_hours: '2'}]",
     "error: issue.subtasks[0].estimated_hours: invalid type: string \"2\", expected f32 at line 4 "
     "column 50"},
    {"estimate_null", B, "  subtasks: [{id: s1, title: t, estimated_hours: null}]",
     "bug.subtasks[0].estimated_hours = none\n"},
    {"time_tracking_empty_mapping", I, "  time_tracking: {}",
     "issue.time_tracking.estimated_hours = none\nissue.time_tracking.ai_estimated_hours = none\n"
     "issue.time_tracking.logged = []\n"},
    {"time_tracking_empty_value", I, "  time_tracking:\n", "issue.time_tracking = none\n"},
    {"total_hours_kept_as_unknown", I, "  time_tracking: {total_hours: 3.5, estimated_hours: 4}",
     "issue.time_tracking.estimated_hours = 4\nissue.time_tracking.ai_estimated_hours = none\n"
     "issue.time_tracking.logged = []\nissue.time_tracking.total_hours = 3.5\n"},
    {"time_entry_minimal", I,
     "  time_tracking: {logged: [{timestamp: " TS ", user_id: u, hours: 1.5}]}",
     "issue.time_tracking.logged[0].timestamp = \"2024-01-15T10:30:00Z\"\n"
     "issue.time_tracking.logged[0].user_id = \"u\"\nissue.time_tracking.logged[0].hours = 1.5\n"
     "issue.time_tracking.logged[0].description = none\n"
     "issue.time_tracking.logged[0].billable = true\n"},
    {"time_entry_not_billable", I,
     "  time_tracking: {logged: [{timestamp: " TS ", user_id: u, hours: 1, billable: false}]}",
     "issue.time_tracking.logged[0].billable = false\n"},
    {"time_entry_hex_hours", I,
     "  time_tracking: {logged: [{timestamp: " TS ", user_id: u, hours: 0x10}]}",
     "error: issue.time_tracking.logged[0].hours: invalid type: integer `16`, expected f32 at "
     "line 4 column 81"},
    {"time_entry_without_hours", I, "  time_tracking: {logged: [{timestamp: " TS ", user_id: u}]}",
     "error: issue.time_tracking.logged[0]: missing field `hours` at line 4 column 28"},
};

// The key type is not comment_type: writing type: status_change leaves comment_type at its default
// and is kept as an unknown key at the end. Two rows share that text, one for each of these
// results. Missing fields are named in declaration order and not in the order of the text, so an
// entry holding only created_at and content is told about id. A reaction may leave out user_ids
// but not emoji, and may not give emoji twice. A watcher gets level all by default but must have
// subscribed_at. These rows also cover watchers, beside comments and their reactions.
const BlockCase comment_cases[] = {
    {"minimal", I, "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS "}]",
     "issue.comments[0].id = \"c1\"\nissue.comments[0].author_id = \"a\"\n"
     "issue.comments[0].content = \"hi\"\n"
     "issue.comments[0].created_at = \"2024-01-15T10:30:00Z\"\n"
     "issue.comments[0].updated_at = none\nissue.comments[0].comment_type = comment\n"
     "issue.comments[0].visibility = public\nissue.comments[0].reactions = []\n"
     "issue.comments[0].mentions = []\n"},
    {"type_key_kept_as_unknown", I,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS ", type: status_change}]",
     "issue.comments[0].comment_type = comment\n"},
    {"type_key_after_declared_keys", I,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS ", type: status_change}]",
     "issue.comments[0].mentions = []\nissue.comments[0].type = status_change\n"},
    {"comment_type_read", E,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS
     ", comment_type: status_change}]",
     "epic.comments[0].comment_type = status_change\n"},
    {"visibility_unknown", I,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS ", visibility: private}]",
     "error: issue.comments[0].visibility: unknown variant `private`, expected one of `public`, "
     "`internal`, `agent_only` at line 4 column 96"},
    {"created_at_date_only", B,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: 2025-01-15}]",
     "error: bug.comments[0].created_at: premature end of input at line 4 column 62"},
    {"missing_in_declaration_order", I, "  comments: [{created_at: " TS ", content: hi}]",
     "error: issue.comments[0]: missing field `id` at line 4 column 14"},
    {"missing_author", I, "  comments: [{id: c1, content: hi}]",
     "error: issue.comments[0]: missing field `author_id` at line 4 column 14"},
    {"reaction_without_users", I,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS
     ", reactions: [{emoji: x}]}]",
     "issue.comments[0].reactions[0].emoji = \"x\"\nissue.comments[0].reactions[0].user_ids = "
     "[]\n"},
    {"reaction_without_emoji", I,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS
     ", reactions: [{user_ids: []}]}]",
     "error: issue.comments[0].reactions[0]: missing field `emoji` at line 4 column 96"},
    {"reaction_repeated_emoji", I,
     "  comments: [{id: c1, author_id: a, content: hi, created_at: " TS
     ", reactions: [{emoji: x, emoji: y}]}]",
     "error: issue.comments[0].reactions[0]: duplicate field `emoji` at line 4 column 96"},
    {"watcher_minimal", I, "  watchers: [{user_id: u, subscribed_at: " TS "}]",
     "issue.watchers[0].user_id = \"u\"\nissue.watchers[0].level = all\n"
     "issue.watchers[0].subscribed_at = \"2024-01-15T10:30:00Z\"\n"},
    {"watcher_without_subscribed_at", I, "  watchers: [{user_id: u, level: none}]",
     "error: issue.watchers[0]: missing field `subscribed_at` at line 4 column 14"},
};

// A version must be written as an integer: 1.0 is refused although it is whole, and -3 is
// accepted. In the row with every form, quoted 'null' stays text while the bare word means none,
// and 007 keeps its zeros because the value isn't turned into a number. The anchor set in change d
// is used in change e, so anchors reach across entries. An unknown anchor is reported without a
// field path, unlike the other errors here, and column 107 is where its star stands. Leaving out
// changes gives an empty list, but a change must name its field.
const BlockCase history_cases[] = {
    {"entry_without_changes", I, "  history: [{version: 1, timestamp: " TS ", changed_by: u}]",
     "issue.history[0].version = 1\nissue.history[0].timestamp = \"2024-01-15T10:30:00Z\"\n"
     "issue.history[0].changed_by = \"u\"\nissue.history[0].changes = []\n"},
    {"version_fraction", I, "  history: [{version: 1.0, timestamp: " TS ", changed_by: u}]",
     "error: issue.history[0].version: invalid type: floating point `1.0`, expected i32 at line 4 "
     "column 23"},
    {"version_negative", E, "  history: [{version: -3, timestamp: " TS ", changed_by: u}]",
     "epic.history[0].version = -3\n"},
    {"missing_in_declaration_order", I, "  history: [{changed_by: u}]",
     "error: issue.history[0]: missing field `version` at line 4 column 13"},
    // Values as written, none for every form of null; alias content is copied in.
    {"values_of_every_form", I,
     "  history:\n    - version: 1\n      timestamp: " TS "\n      changed_by: u\n      changes:\n"
     "        - {field: a, old_value: null, new_value: ~}\n"
     "        - {field: b, old_value: 'null', new_value: [a, b]}\n"
     "        - {field: c, new_value: {x: 1, y: [true]}}\n"
     "        - field: d\n          old_value:\n          new_value: &v \"two words\"\n"
     "        - {field: e, old_value: *v, new_value: 007}\n",
     "issue.history[0].changes[0].field = \"a\"\nissue.history[0].changes[0].old_value = none\n"
     "issue.history[0].changes[0].new_value = none\n"
     "issue.history[0].changes[1].field = \"b\"\nissue.history[0].changes[1].old_value = \"null\"\n"
     "issue.history[0].changes[1].new_value = [a, b]\n"
     "issue.history[0].changes[2].field = \"c\"\nissue.history[0].changes[2].old_value = none\n"
     "issue.history[0].changes[2].new_value = {x: 1, y: [true]}\n"
     "issue.history[0].changes[3].field = \"d\"\nissue.history[0].changes[3].old_value = none\n"
     "issue.history[0].changes[3].new_value = \"two words\"\n"
     "issue.history[0].changes[4].field = \"e\"\n"
     "issue.history[0].changes[4].old_value = \"two words\"\n"
     "issue.history[0].changes[4].new_value = 007\n"},
    {"value_unknown_anchor", I,
     "  history: [{version: 1, timestamp: " TS ", changed_by: u, changes: [{field: f, new_value: "
     "[*nope]}]}]",
     "error: unknown anchor at line 4 column 107"},
    {"change_without_field", B,
     "  history: [{version: 1, timestamp: " TS ", changed_by: u, changes: [{old_value: 1}]}]",
     "error: bug.history[0].changes[0]: missing field `field` at line 4 column 84"},
};

// None comes from an absent key, an empty value or null; {} is a present block and so must have a
// frequency. Given only that, enabled is false and interval is 1. Reading checks the type and not
// the sense of the numbers: interval 0 and day_of_month -2 pass, and 2147483648 fails only because
// it is one more than an i32 holds. An end_date is a plain date, so 2025-02-30 is out of range and
// an added time is trailing input, the reverse of a timestamp, which needs its time.
const BlockCase recurrence_cases[] = {
    {"absent", I, "", "issue.recurrence = none\n"},
    {"empty_value", I, "  recurrence:\n", "issue.recurrence = none\n"},
    {"null", I, "  recurrence: null", "issue.recurrence = none\n"},
    {"empty_mapping", I, "  recurrence: {}",
     "error: issue.recurrence: missing field `frequency` at line 4 column 15"},
    {"frequency_only", I, "  recurrence: {frequency: weekly}",
     "issue.recurrence.enabled = false\nissue.recurrence.frequency = weekly\n"
     "issue.recurrence.interval = 1\nissue.recurrence.days_of_week = []\n"
     "issue.recurrence.day_of_month = none\nissue.recurrence.end_date = none\n"
     "issue.recurrence.next_occurrence = none\n"},
    {"interval_zero_and_days", I,
     "  recurrence: {frequency: daily, interval: 0, days_of_week: [1, 3, 5], day_of_month: -2}",
     "issue.recurrence.interval = 0\nissue.recurrence.days_of_week[0] = 1\n"
     "issue.recurrence.days_of_week[1] = 3\nissue.recurrence.days_of_week[2] = 5\n"
     "issue.recurrence.day_of_month = -2\n"},
    {"interval_too_big", I, "  recurrence: {frequency: daily, interval: 2147483648}",
     "error: issue.recurrence.interval: invalid value: integer `2147483648`, expected i32 at line "
     "4 "
     "column 44"},
    {"end_date_impossible", I, "  recurrence: {frequency: daily, end_date: 2025-02-30}",
     "error: issue.recurrence.end_date: input is out of range at line 4 column 44"},
    {"end_date_with_time", I, "  recurrence: {frequency: daily, end_date: 2025-02-28T00:00:00Z}",
     "error: issue.recurrence.end_date: trailing input at line 4 column 44"},
    {"frequency_unknown", I, "  recurrence: {frequency: fortnightly}",
     "error: issue.recurrence.frequency: unknown variant `fortnightly`, expected one of `daily`, "
     "`weekly`, `biweekly`, `monthly`, `quarterly`, `yearly` at line 4 column 27"},
    {"bug_keeps_recurrence_as_unknown", B, "  recurrence: {}",
     "bug.agent_activity = []\nbug.history = []\nbug.recurrence = {}\n"},
    {"epic_keeps_recurrence_as_unknown", E, "  recurrence: {}",
     "epic.history = []\nepic.recurrence = {}\n"},
};

// The time tracking rows are reported under this prefix as well, since they share the table with
// the subtasks.
INSTANTIATE_TEST_SUITE_P(DeserializeSubtask, BlockReading,
                         testing::ValuesIn(subtask_and_time_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Rows for reactions and watchers appear under this prefix too, so a failure named
// DeserializeComment may concern either.
INSTANTIATE_TEST_SUITE_P(DeserializeComment, BlockReading, testing::ValuesIn(comment_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// This table and the comment table both have a row called missing_in_declaration_order; the
// different prefixes keep the full test names apart.
INSTANTIATE_TEST_SUITE_P(DeserializeHistoryEntry, BlockReading, testing::ValuesIn(history_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Names such as null and absent say little alone, but the prefix in front of them shows which
// block they are about.
INSTANTIATE_TEST_SUITE_P(DeserializeRecurrence, BlockReading, testing::ValuesIn(recurrence_cases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace varnolith::test
