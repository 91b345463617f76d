/*
 * Defines how an issue document is read. The file table picks out the optional metadata and the
 * required `issue` block, and the issue table maps that block's keys to struct members. The nested
 * blocks are typed by those members, and the `deserialize_*` functions return whatever their
 * reader yields.
 */
#include "models/work_items/issue.hpp"

namespace varnolith {

// A new field needs both a member in the struct and a line here; the table is what ties a key to a
// member. `defaulted` is used for members that are held by value or as lists, and `optional` for
// those that must remember being absent, such as `recurrence`. An issue with just `id`, `title`
// and `timestamps` is complete.
const yaml::RecordReader<Issue>& issue_record() {
    using R = Issue;
    static const yaml::RecordReader<R> reader(
        "Issue", {
                     yaml::required<&R::id>("id"),
                     yaml::required<&R::title>("title"),
                     yaml::optional<&R::description>("description"),
                     yaml::defaulted<&R::labels>("labels"),
                     yaml::defaulted<&R::tags>("tags"),
                     yaml::defaulted<&R::workflow>("workflow"),
                     yaml::defaulted<&R::requirements>("requirements"),
                     yaml::defaulted<&R::relationships>("relationships"),
                     yaml::defaulted<&R::people>("people"),
                     yaml::defaulted<&R::scheduling>("scheduling"),
                     yaml::required<&R::timestamps>("timestamps"),
                     yaml::defaulted<&R::archive>("archive"),
                     yaml::defaulted<&R::attachments>("attachments"),
                     yaml::defaulted<&R::external_links>("external_links"),
                     yaml::optional<&R::additional_details>("additional_details"),
                     yaml::optional<&R::ai_agent_support>("ai_agent_support"),
                     yaml::defaulted<&R::subtasks>("subtasks"),
                     yaml::optional<&R::time_tracking>("time_tracking"),
                     yaml::defaulted<&R::comments>("comments"),
                     yaml::defaulted<&R::watchers>("watchers"),
                     yaml::defaulted<&R::custom_values>("custom_values"),
                     yaml::defaulted<&R::agent_activity>("agent_activity"),
                     yaml::optional<&R::recurrence>("recurrence"),
                     yaml::defaulted<&R::history>("history"),
                 });
    return reader;
}

// Keys written beside `issue` instead of under it do not reach the issue; without the `issue` key
// the document does not read.
const yaml::RecordReader<IssueFile>& issue_file_record() {
    using R = IssueFile;
    static const yaml::RecordReader<R> reader("IssueFile",
                                              {
                                                  yaml::optional<&R::varnolith>("varnolith"),
                                                  yaml::required<&R::issue>("issue"),
                                              });
    return reader;
}

Result<Issue, yaml::ReadError> deserialize_issue(const yaml::Node& node) {
    return issue_record().read(node);
}

Result<IssueFile, yaml::ReadError> deserialize_issue_file(const yaml::Node& node) {
    return issue_file_record().read(node);
}

}  // namespace varnolith
