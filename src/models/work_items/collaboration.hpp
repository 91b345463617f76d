/*
 * Declares plain value types with their equality, the functions that read them from YAML and the
 * accessors for their readers. Each struct carries an `unknown_keys` member beside its named
 * fields, and it counts in comparisons. Some types nest: `TimeTracking` holds `TimeEntry` values,
 * `Comment` holds `Reaction` values and `HistoryEntry` holds `FieldChange` values. The macros at
 * the end pair each struct with its reader accessor.
 */
#pragma once

// The records of the people and agents who work on an item: subtasks, logged time, comments with
// reactions, watchers, change history and an issue's recurrence.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/enums.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith {

struct Subtask {
    std::string id;
    std::string title;
    // Matches the default in the reader's table, so a subtask built in code and one read without a
    // `status` agree.
    SubtaskStatus status = SubtaskStatus::Pending;
    std::optional<std::string> assignee_id;
    std::optional<float> estimated_hours;
    std::optional<Timestamp> completed_at;
    // Nothing in the type makes this unique: subtasks that leave it out share the value 0, so a
    // sort on it needs a tie-break or a stable sort.
    std::int32_t order = 0;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Subtask&) const = default;
};

struct TimeEntry {
    Timestamp timestamp;
    std::string user_id;
    // Equality on floats is exact. 1.25 is held exactly, but 0.1 is rounded, so a computed total
    // may differ slightly from the same figure written in a document.
    float hours = 0;
    std::optional<std::string> description;
    // Starts as true, so an entry that should not be billed has to say so.
    bool billable = true;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const TimeEntry&) const = default;
};

struct TimeTracking {
    // Kept apart from `ai_estimated_hours`, so either estimate can be set, changed or missing
    // without touching the other.
    std::optional<float> estimated_hours;
    std::optional<float> ai_estimated_hours;
    std::vector<TimeEntry> logged;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const TimeTracking&) const = default;
};

struct Reaction {
    std::string emoji;
    std::vector<std::string> user_ids;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Reaction&) const = default;
};

struct Comment {
    std::string id;
    std::string author_id;
    std::string content;
    Timestamp created_at;
    // Unset when the document gives no update time; it is not filled from `created_at`, so code
    // that wants the latest time must fall back itself.
    std::optional<Timestamp> updated_at;
    CommentType comment_type = CommentType::Comment;
    CommentVisibility visibility = CommentVisibility::Public;
    // Order counts in equality: the same reactions in another sequence make two comments unequal.
    std::vector<Reaction> reactions;
    std::vector<std::string> mentions;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Comment&) const = default;
};

struct Watcher {
    std::string user_id;
    WatcherLevel level = WatcherLevel::All;
    Timestamp subscribed_at;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Watcher&) const = default;
};

// One changed key of a history entry; the values are kept as written, none for a null.
struct FieldChange {
    std::string field;
    // Holds a `YamlValue` and not a string because the changed key may be of different kinds, such
    // as a number or a list.
    std::optional<YamlValue> old_value;
    std::optional<YamlValue> new_value;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const FieldChange&) const = default;
};

struct HistoryEntry {
    // The 0 serves records built in code; the reader requires the key, so a parsed entry has the
    // version that was written.
    std::int32_t version = 0;
    Timestamp timestamp;
    std::string changed_by;
    std::vector<FieldChange> changes;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const HistoryEntry&) const = default;
};

struct Recurrence {
    bool enabled = false;
    // A starting value for records built in code. In a document the frequency must be given and
    // does not fall back to daily.
    RecurrenceFrequency frequency = RecurrenceFrequency::Daily;
    std::int32_t interval = 1;
    std::vector<std::int32_t> days_of_week;
    // Optional and not 0 by default, so "no day chosen" cannot be mistaken for a day number.
    std::optional<std::int32_t> day_of_month;
    std::optional<Date> end_date;
    std::optional<Timestamp> next_occurrence;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Recurrence&) const = default;
};

// Reports failure through the returned `Result`, so callers must check it before using the record.
Result<Subtask, yaml::ReadError> deserialize_subtask(const yaml::Node& node);
Result<TimeTracking, yaml::ReadError> deserialize_time_tracking(const yaml::Node& node);
Result<TimeEntry, yaml::ReadError> deserialize_time_entry(const yaml::Node& node);
Result<Comment, yaml::ReadError> deserialize_comment(const yaml::Node& node);
Result<Reaction, yaml::ReadError> deserialize_reaction(const yaml::Node& node);
Result<Watcher, yaml::ReadError> deserialize_watcher(const yaml::Node& node);
Result<HistoryEntry, yaml::ReadError> deserialize_history_entry(const yaml::Node& node);
Result<FieldChange, yaml::ReadError> deserialize_field_change(const yaml::Node& node);
Result<Recurrence, yaml::ReadError> deserialize_recurrence(const yaml::Node& node);

// Returns a reference to one long-lived reader; bind it as a reference and do not try to own or
// free it.
const yaml::RecordReader<Subtask>& subtask_record();
const yaml::RecordReader<TimeEntry>& time_entry_record();
const yaml::RecordReader<TimeTracking>& time_tracking_record();
const yaml::RecordReader<Reaction>& reaction_record();
const yaml::RecordReader<Comment>& comment_record();
const yaml::RecordReader<Watcher>& watcher_record();
const yaml::RecordReader<FieldChange>& field_change_record();
const yaml::RecordReader<HistoryEntry>& history_entry_record();
const yaml::RecordReader<Recurrence>& recurrence_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::Subtask, varnolith::subtask_record);
VARNOLITH_YAML_RECORD(varnolith::TimeEntry, varnolith::time_entry_record);
VARNOLITH_YAML_RECORD(varnolith::TimeTracking, varnolith::time_tracking_record);
VARNOLITH_YAML_RECORD(varnolith::Reaction, varnolith::reaction_record);
VARNOLITH_YAML_RECORD(varnolith::Comment, varnolith::comment_record);
VARNOLITH_YAML_RECORD(varnolith::Watcher, varnolith::watcher_record);
VARNOLITH_YAML_RECORD(varnolith::FieldChange, varnolith::field_change_record);
VARNOLITH_YAML_RECORD(varnolith::HistoryEntry, varnolith::history_entry_record);
VARNOLITH_YAML_RECORD(varnolith::Recurrence, varnolith::recurrence_record);
