/*
 * Defines the key tables that turn YAML nodes into the collaboration records. Each `*_record`
 * function owns one static reader, whose table ties a YAML key to a struct member and says whether
 * the key is required, optional or has a default. The `deserialize_*` functions pass their node to
 * that reader and return its result, a record or a `ReadError`. Records that hold lists of other
 * records, such as time tracking with its entries, depend on the element type being paired with
 * its own reader in the header.
 */
#include "models/work_items/collaboration.hpp"

namespace varnolith {

// The reader is a function-local static: it is built on the first call, once even when threads
// race, and later calls return the same object. Callers may therefore keep the reference. The
// member pointers are fixed at compile time while the strings are the keys in the document, so
// renaming a member leaves the file format alone, but changing a string does not. A subtask with
// just `id` and `title` reads as `Pending` with order 0 and no assignee.
const yaml::RecordReader<Subtask>& subtask_record() {
    using R = Subtask;
    static const yaml::RecordReader<R> reader(
        "Subtask", {
                       yaml::required<&R::id>("id"),
                       yaml::required<&R::title>("title"),
                       yaml::defaulted<&R::status, SubtaskStatus::Pending>("status"),
                       yaml::optional<&R::assignee_id>("assignee_id"),
                       yaml::optional<&R::estimated_hours>("estimated_hours"),
                       yaml::optional<&R::completed_at>("completed_at"),
                       yaml::defaulted<&R::order>("order"),
                   });
    return reader;
}

// `hours` must be written in the document even though the struct starts it at 0, so an entry
// cannot silently count as no time. `billable` is true when left out; the same default stands in
// the struct, and the two must change together or parsed entries will differ from ones built in
// code.
const yaml::RecordReader<TimeEntry>& time_entry_record() {
    using R = TimeEntry;
    static const yaml::RecordReader<R> reader("TimeEntry",
                                              {
                                                  yaml::required<&R::timestamp>("timestamp"),
                                                  yaml::required<&R::user_id>("user_id"),
                                                  yaml::required<&R::hours>("hours"),
                                                  yaml::optional<&R::description>("description"),
                                                  yaml::defaulted<&R::billable, true>("billable"),
                                              });
    return reader;
}

// Estimates stay unset when absent, which keeps "no estimate" apart from an estimate of 0. A
// missing `logged` gives an empty list.
const yaml::RecordReader<TimeTracking>& time_tracking_record() {
    using R = TimeTracking;
    static const yaml::RecordReader<R> reader(
        "TimeTracking", {
                            yaml::optional<&R::estimated_hours>("estimated_hours"),
                            yaml::optional<&R::ai_estimated_hours>("ai_estimated_hours"),
                            yaml::defaulted<&R::logged>("logged"),
                        });
    return reader;
}

// A reaction may come without `user_ids`; it then has an emoji and an empty list of users.
const yaml::RecordReader<Reaction>& reaction_record() {
    using R = Reaction;
    static const yaml::RecordReader<R> reader("Reaction",
                                              {
                                                  yaml::required<&R::emoji>("emoji"),
                                                  yaml::defaulted<&R::user_ids>("user_ids"),
                                              });
    return reader;
}

// `CommentType::Comment` is an enumerator, not the struct of the same name. A comment without
// `comment_type` and `visibility` reads as a plain, public one, so a private comment must say so
// in the document.
const yaml::RecordReader<Comment>& comment_record() {
    using R = Comment;
    static const yaml::RecordReader<R> reader(
        "Comment", {
                       yaml::required<&R::id>("id"),
                       yaml::required<&R::author_id>("author_id"),
                       yaml::required<&R::content>("content"),
                       yaml::required<&R::created_at>("created_at"),
                       yaml::optional<&R::updated_at>("updated_at"),
                       yaml::defaulted<&R::comment_type, CommentType::Comment>("comment_type"),
                       yaml::defaulted<&R::visibility, CommentVisibility::Public>("visibility"),
                       yaml::defaulted<&R::reactions>("reactions"),
                       yaml::defaulted<&R::mentions>("mentions"),
                   });
    return reader;
}

// The table follows the struct's member order, so a required key comes after a defaulted one here;
// the kind of each key is set entry by entry.
const yaml::RecordReader<Watcher>& watcher_record() {
    using R = Watcher;
    static const yaml::RecordReader<R> reader(
        "Watcher", {
                       yaml::required<&R::user_id>("user_id"),
                       yaml::defaulted<&R::level, WatcherLevel::All>("level"),
                       yaml::required<&R::subscribed_at>("subscribed_at"),
                   });
    return reader;
}

// Both values are optional, so a change that names just its `field` is still a valid record.
const yaml::RecordReader<FieldChange>& field_change_record() {
    using R = FieldChange;
    static const yaml::RecordReader<R> reader("FieldChange",
                                              {
                                                  yaml::required<&R::field>("field"),
                                                  yaml::optional<&R::old_value>("old_value"),
                                                  yaml::optional<&R::new_value>("new_value"),
                                              });
    return reader;
}

// An entry needs its version, time and author, but may list no changes.
const yaml::RecordReader<HistoryEntry>& history_entry_record() {
    using R = HistoryEntry;
    static const yaml::RecordReader<R> reader("HistoryEntry",
                                              {
                                                  yaml::required<&R::version>("version"),
                                                  yaml::required<&R::timestamp>("timestamp"),
                                                  yaml::required<&R::changed_by>("changed_by"),
                                                  yaml::defaulted<&R::changes>("changes"),
                                              });
    return reader;
}

// `enabled` is off unless the document turns it on. A block with just `frequency: daily` therefore
// reads as disabled, with interval 1, no weekdays and no end date.
const yaml::RecordReader<Recurrence>& recurrence_record() {
    using R = Recurrence;
    static const yaml::RecordReader<R> reader(
        "Recurrence", {
                          yaml::defaulted<&R::enabled>("enabled"),
                          yaml::required<&R::frequency>("frequency"),
                          yaml::defaulted<&R::interval, 1>("interval"),
                          yaml::defaulted<&R::days_of_week>("days_of_week"),
                          yaml::optional<&R::day_of_month>("day_of_month"),
                          yaml::optional<&R::end_date>("end_date"),
                          yaml::optional<&R::next_occurrence>("next_occurrence"),
                      });
    return reader;
}

// Goes through the shared reader, so a change to the keys or defaults belongs in the table above
// and not here.
Result<Subtask, yaml::ReadError> deserialize_subtask(const yaml::Node& node) {
    return subtask_record().read(node);
}
Result<TimeTracking, yaml::ReadError> deserialize_time_tracking(const yaml::Node& node) {
    return time_tracking_record().read(node);
}
Result<TimeEntry, yaml::ReadError> deserialize_time_entry(const yaml::Node& node) {
    return time_entry_record().read(node);
}
Result<Comment, yaml::ReadError> deserialize_comment(const yaml::Node& node) {
    return comment_record().read(node);
}
Result<Reaction, yaml::ReadError> deserialize_reaction(const yaml::Node& node) {
    return reaction_record().read(node);
}
Result<Watcher, yaml::ReadError> deserialize_watcher(const yaml::Node& node) {
    return watcher_record().read(node);
}
Result<HistoryEntry, yaml::ReadError> deserialize_history_entry(const yaml::Node& node) {
    return history_entry_record().read(node);
}
Result<FieldChange, yaml::ReadError> deserialize_field_change(const yaml::Node& node) {
    return field_change_record().read(node);
}
Result<Recurrence, yaml::ReadError> deserialize_recurrence(const yaml::Node& node) {
    return recurrence_record().read(node);
}

}  // namespace varnolith
