/*
 * Defines the enumerations of the data model, each beside a table of its YAML names, and converts
 * a value to its name. The enumerators have no explicit values, so they count up from 0 and serve
 * directly as indexes into the table. `yaml_name` is overloaded on the enumeration type, which
 * picks the right table at compile time. The same tables are used by the readers in enums.cpp and
 * the length checks in enum_display.cpp, so enumerators and names must be added, removed or moved
 * together.
 */
#pragma once

// The closed value sets of the data model. Each value is persisted as its YAML name; the
// names tables list them in declaration order, which is also the order of the enumerators.
// Light on purpose: messages and state name these types; models/enums.hpp adds their YAML
// readers and dumps.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varnolith {

// `HandedOff` is the sixth enumerator, so its value is 5 and it picks "handed_off", the sixth
// name. The other pairs below work in the same way.
enum class AgentAction : std::uint8_t { Started, Paused, Resumed, Completed, Blocked, HandedOff };
// `inline` gives the program one shared table, though many sources may include this header.
inline constexpr std::string_view agent_action_names[] = {"started",   "paused",  "resumed",
                                                          "completed", "blocked", "handed_off"};

// Names of several words are joined by underscores, so `AutoAfterDays` is stored as
// "auto_after_days".
enum class ArchiveMode : std::uint8_t { Manual, OnCompletion, AutoAfterDays };
inline constexpr std::string_view archive_mode_names[] = {"manual", "on_completion",
                                                          "auto_after_days"};

enum class AssigneeType : std::uint8_t { Person, AiAgent };
inline constexpr std::string_view assignee_type_names[] = {"person", "ai_agent"};

// Separate from `SortField`, though some names are shared: `CreatedDate` is 1 here and 5 there, so
// a cast from one to the other would pick a wrong field.
enum class BacklogSortBy : std::uint8_t { Priority, CreatedDate, Epic, Title };
inline constexpr std::string_view backlog_sort_by_names[] = {"priority", "created_date", "epic",
                                                             "title"};

// `StatusChange` and `Assignment` also occur in `TriggerEvent`, one position earlier. The two sets
// share spellings, not numbers.
enum class CommentType : std::uint8_t { Comment, StatusChange, Assignment, ProgressUpdate, System };
inline constexpr std::string_view comment_type_names[] = {"comment", "status_change", "assignment",
                                                          "progress_update", "system"};

// The name is "agent_only"; renaming an enumerator leaves stored data readable as long as its name
// in the table stays the same.
enum class CommentVisibility : std::uint8_t { Public, Internal, AgentOnly };
inline constexpr std::string_view comment_visibility_names[] = {"public", "internal", "agent_only"};

// `Outstanding` has the value 0, so it is what a value-initialised filter holds; `All` comes last.
enum class CompletionFilter : std::uint8_t { Outstanding, Completed, All };
inline constexpr std::string_view completion_filter_names[] = {"outstanding", "completed", "all"};

enum class ComplexityLevel : std::uint8_t { Trivial, Simple, Moderate, Complex, VeryComplex };
inline constexpr std::string_view complexity_level_names[] = {"trivial", "simple", "moderate",
                                                              "complex", "very_complex"};

// Not to be confused with `CustomFieldValue::Kind`, which has five values and its own numbering: 2
// is `Date` here but `Bool` there.
enum class CustomFieldType : std::uint8_t {
    Text,
    Number,
    Date,
    Select,
    MultiSelect,
    Url,
    User,
    Checkbox
};
inline constexpr std::string_view custom_field_type_names[] = {
    "text", "number", "date", "select", "multi_select", "url", "user", "checkbox"};

// Declared from small to large, so comparing two values with `<` compares their size. Reordering
// them would change such comparisons.
enum class EstimatedEffort : std::uint8_t { Small, Medium, Large };
inline constexpr std::string_view estimated_effort_names[] = {"small", "medium", "large"};

enum class FileRelevance : std::uint8_t { Required, Recommended, Reference };
inline constexpr std::string_view file_relevance_names[] = {"required", "recommended", "reference"};

// `None` is a value like the others, with the stored name "none" and a text of its own in
// enum_display.cpp; it is not the same as an absent optional.
enum class GroupBy : std::uint8_t { Epic, Status, Priority, Sprint, None };
inline constexpr std::string_view group_by_names[] = {"epic", "status", "priority", "sprint",
                                                      "none"};

// g++ takes a scoped enumerator for a shadow of the namespace's name spelled alike (the state's
// WorkItem, the update arms' Task), though it is only ever reached qualified.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class ItemTerminology : std::uint8_t { Issue, WorkItem, Task };
#pragma GCC diagnostic pop
// These are the stored names; the words put before the user, such as "Work Item", come from
// `item_words` in enum_display.cpp.
inline constexpr std::string_view item_terminology_names[] = {"issue", "work_item", "task"};

// `Issue` is 1 here but 0 in `ItemTerminology`, which chooses a word and not a type of item.
enum class ItemType : std::uint8_t { Epic, Issue, Bug };
inline constexpr std::string_view item_type_names[] = {"epic", "issue", "bug"};

// Three tables depend on this order: the names below and the long and short texts in
// enum_display.cpp.
enum class LinkType : std::uint8_t { PullRequest, Design, Documentation, Other };
inline constexpr std::string_view link_type_names[] = {"pull_request", "design", "documentation",
                                                       "other"};

enum class NetworkType : std::uint8_t { Wifi, Cellular, Ethernet };
inline constexpr std::string_view network_type_names[] = {"wifi", "cellular", "ethernet"};

// Rises from `Low` at 0 to `Critical` at 3, so an ascending sort on the raw value puts critical
// last.
enum class Priority : std::uint8_t { Low, Medium, High, Critical };
inline constexpr std::string_view priority_names[] = {"low", "medium", "high", "critical"};

// Runs from the shortest interval to the longest. The values are mere positions, not lengths of
// time: `Monthly` is 3.
enum class RecurrenceFrequency : std::uint8_t {
    Daily,
    Weekly,
    Biweekly,
    Monthly,
    Quarterly,
    Yearly
};
inline constexpr std::string_view recurrence_frequency_names[] = {
    "daily", "weekly", "biweekly", "monthly", "quarterly", "yearly"};

// The stored name of `WontFix` is "wont_fix", without the apostrophe that its display text has.
enum class Resolution : std::uint8_t {
    Fixed,
    WontFix,
    Duplicate,
    CannotReproduce,
    ByDesign,
    Obsolete
};
inline constexpr std::string_view resolution_names[] = {
    "fixed", "wont_fix", "duplicate", "cannot_reproduce", "by_design", "obsolete"};

enum class SortDirection : std::uint8_t { Ascending, Descending };
inline constexpr std::string_view sort_direction_names[] = {"ascending", "descending"};

// An enumerator put in the middle shifts the values of all that follow, so its name here and its
// text in enum_display.cpp must go in at the same position.
enum class SortField : std::uint8_t {
    Id,
    Priority,
    Status,
    Effort,
    Assignee,
    CreatedDate,
    Title,
    Severity,
    DueDate
};
inline constexpr std::string_view sort_field_names[] = {"id",     "priority", "status",
                                                        "effort", "assignee", "created_date",
                                                        "title",  "severity", "due_date"};

// `Completed` and `Cancelled` are separate values, so a test for `Completed` alone does not match
// a cancelled subtask.
enum class SubtaskStatus : std::uint8_t { Pending, InProgress, Completed, Cancelled };
inline constexpr std::string_view subtask_status_names[] = {"pending", "in_progress", "completed",
                                                            "cancelled"};

enum class TerminalColour : std::uint8_t { Red, Orange, Yellow, Green, Blue, Purple, Pink, Grey };
inline constexpr std::string_view terminal_colour_names[] = {"red",  "orange", "yellow", "green",
                                                             "blue", "purple", "pink",   "grey"};

// The capital letters decide the stored spelling: `DevOps` becomes "dev_ops", with an underscore.
enum class TerminalIcon : std::uint8_t {
    Frontend,
    Backend,
    Coding,
    Writing,
    Design,
    Database,
    Testing,
    DevOps,
    Security,
    CodeReview,
    DevilsAdvocate,
    General
};
// The twelve names stand six to a row, so the second row starts at `Testing`, which is 6, and ends
// at `General`, which is 11.
inline constexpr std::string_view terminal_icon_names[] = {
    "frontend", "backend", "coding",   "writing",     "design",          "database",
    "testing",  "dev_ops", "security", "code_review", "devils_advocate", "general"};

enum class TextSize : std::uint8_t { Small, Medium, Large, ExtraLarge };
inline constexpr std::string_view text_size_names[] = {"small", "medium", "large", "extra_large"};

enum class ThemeMode : std::uint8_t { Light, Dark };
inline constexpr std::string_view theme_mode_names[] = {"light", "dark"};

// `ChangeStatus`, stored as "change_status", is something to be done; "status_change" is an event
// in `TriggerEvent`. The two spellings are easily mixed up.
enum class TriggerActionType : std::uint8_t { Notify, Assign, AddLabel, ChangeStatus, Webhook };
inline constexpr std::string_view trigger_action_type_names[] = {"notify", "assign", "add_label",
                                                                 "change_status", "webhook"};

enum class TriggerEvent : std::uint8_t {
    StatusChange,
    Assignment,
    DueDateApproaching,
    LabelAdded,
    Mentioned
};
inline constexpr std::string_view trigger_event_names[] = {
    "status_change", "assignment", "due_date_approaching", "label_added", "mentioned"};

// `Agent` and `AgentTasks` are distinct views stored as "agent" and "agent_tasks", so names must
// be compared whole and not by their beginning.
enum class ViewMode : std::uint8_t {
    List,
    Board,
    Flow,
    Agent,
    AgentTasks,
    Knowledge,
    Notes,
    Files,
    ManageChannels,
    Dashboard
};
inline constexpr std::string_view view_mode_names[] = {
    "list",      "board", "flow",  "agent",           "agent_tasks",
    "knowledge", "notes", "files", "manage_channels", "dashboard"};

// `All` is 0 and `None` is 3, so a value-initialised level means all and not none.
enum class WatcherLevel : std::uint8_t { All, Mentions, StatusChanges, None };
inline constexpr std::string_view watcher_level_names[] = {"all", "mentions", "status_changes",
                                                           "none"};

// The YAML name of a value.
constexpr std::string_view yaml_name(AgentAction v) {
    // The cast is needed because a scoped enumeration does not convert to an index by itself.
    // There is no range check, so the value must be one of the declared enumerators; in a constant
    // expression an index past the table fails to compile.
    return agent_action_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(ArchiveMode v) {
    return archive_mode_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(AssigneeType v) {
    return assignee_type_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(BacklogSortBy v) {
    return backlog_sort_by_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(CommentType v) {
    return comment_type_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(CommentVisibility v) {
    return comment_visibility_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(CompletionFilter v) {
    // Gives the stored name, "outstanding" for `Outstanding`; the capitalised text for display
    // comes from `fmt_completion_filter`.
    return completion_filter_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(ComplexityLevel v) {
    return complexity_level_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(CustomFieldType v) {
    return custom_field_type_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(EstimatedEffort v) {
    return estimated_effort_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(FileRelevance v) {
    return file_relevance_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(GroupBy v) {
    return group_by_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(ItemTerminology v) {
    // `WorkItem` is 1 and gives "work_item", where `item_word` gives "Work Item" for the same
    // value.
    return item_terminology_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(ItemType v) {
    return item_type_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(LinkType v) {
    return link_type_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(NetworkType v) {
    return network_type_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(Priority v) {
    return priority_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(RecurrenceFrequency v) {
    return recurrence_frequency_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(Resolution v) {
    return resolution_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(SortDirection v) {
    return sort_direction_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(SortField v) {
    return sort_field_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(SubtaskStatus v) {
    return subtask_status_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(TerminalColour v) {
    return terminal_colour_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(TerminalIcon v) {
    return terminal_icon_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(TextSize v) {
    return text_size_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(ThemeMode v) {
    return theme_mode_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(TriggerActionType v) {
    return trigger_action_type_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(TriggerEvent v) {
    return trigger_event_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(ViewMode v) {
    // The view refers to a string literal, so it may be kept for as long as the program runs.
    return view_mode_names[static_cast<std::size_t>(v)];
}
constexpr std::string_view yaml_name(WatcherLevel v) {
    return watcher_level_names[static_cast<std::size_t>(v)];
}

}  // namespace varnolith
