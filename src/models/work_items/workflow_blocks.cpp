/*
 * Maps the YAML keys of the state blocks onto struct members, with one table per block; each
 * deserialize function only calls read on its table. An entry is required, optional or defaulted,
 * and this decides what an absent key does: fail the read, leave the member empty or fill in a
 * default. The tables are function-local statics, built on the first call and shared by later
 * calls, so their use does not depend on static initialization order between source files.
 */
#include "models/work_items/workflow_blocks.hpp"

namespace varnolith {

// A function, not a string constant, because the tables take it as a template argument and a
// std::string cannot be one. Both workflow tables use it, so a change here affects both.
std::string default_status_id() { return "backlog"; }

// A block holding just a priority reads as status "backlog" with resolution and current_progress
// empty. Status is plain text, and this table does not check that such a status exists.
const yaml::RecordReader<Workflow>& workflow_record() {
    using R = Workflow;
    // Initialization of a local static is thread-safe, and the returned reference stays valid for
    // later calls, so callers may keep it.
    static const yaml::RecordReader<R> reader(
        "Workflow", {
                        yaml::defaulted<&R::status, default_status_id>("status"),
                        yaml::optional<&R::resolution>("resolution"),
                        yaml::optional<&R::priority>("priority"),
                        yaml::optional<&R::current_progress>("current_progress"),
                    });
    return reader;
}

// A resolution or current_progress key in an epic's block has no entry here, so it counts as
// unknown.
const yaml::RecordReader<EpicWorkflow>& epic_workflow_record() {
    using R = EpicWorkflow;
    static const yaml::RecordReader<R> reader(
        "EpicWorkflow", {
                            yaml::defaulted<&R::status, default_status_id>("status"),
                            yaml::optional<&R::priority>("priority"),
                        });
    return reader;
}

// Both ids are optional and are not looked up, so an empty block is valid and means neither person
// is named.
const yaml::RecordReader<People>& people_record() {
    using R = People;
    static const yaml::RecordReader<R> reader("People",
                                              {
                                                  yaml::optional<&R::reporter_id>("reporter_id"),
                                                  yaml::optional<&R::assignee_id>("assignee_id"),
                                              });
    return reader;
}

// An epic has no assignee: assignee_id is not a known key here.
const yaml::RecordReader<EpicPeople>& epic_people_record() {
    using R = EpicPeople;
    static const yaml::RecordReader<R> reader("EpicPeople",
                                              {yaml::optional<&R::reporter_id>("reporter_id")});
    return reader;
}

// The two keys are read independently, so a parent without an id is accepted. Since the first item
// names itself as parent, a walk along the parents has to stop there or it would not end.
const yaml::RecordReader<FlowPosition>& flow_position_record() {
    using R = FlowPosition;
    static const yaml::RecordReader<R> reader("FlowPosition",
                                              {
                                                  yaml::optional<&R::id>("id"),
                                                  yaml::optional<&R::parent>("parent"),
                                              });
    return reader;
}

// The defaulted entries without a function fall back to the member type's own default: position 0
// and a flow with both parts empty. Afterwards an absent position cannot be told from a written 0.
const yaml::RecordReader<Scheduling>& scheduling_record() {
    using R = Scheduling;
    static const yaml::RecordReader<R> reader(
        "Scheduling", {
                          yaml::optional<&R::estimated_effort>("estimated_effort"),
                          yaml::optional<&R::due_date>("due_date"),
                          yaml::defaulted<&R::position>("position"),
                          yaml::defaulted<&R::flow>("flow"),
                      });
    return reader;
}

// Bugs carry no estimated_effort; the other entries match those of Scheduling but are listed
// separately, so a change to one table does not reach the other.
const yaml::RecordReader<BugScheduling>& bug_scheduling_record() {
    using R = BugScheduling;
    static const yaml::RecordReader<R> reader("BugScheduling",
                                              {
                                                  yaml::optional<&R::due_date>("due_date"),
                                                  yaml::defaulted<&R::position>("position"),
                                                  yaml::defaulted<&R::flow>("flow"),
                                              });
    return reader;
}

// Epics keep just a position, with no due date or flow.
const yaml::RecordReader<EpicScheduling>& epic_scheduling_record() {
    using R = EpicScheduling;
    static const yaml::RecordReader<R> reader("EpicScheduling",
                                              {yaml::defaulted<&R::position>("position")});
    return reader;
}

// There is no fallback for the first two times: a block with created_at alone fails because
// updated_at is missing. An absent completed_at leaves the optional empty.
const yaml::RecordReader<Timestamps>& timestamps_record() {
    using R = Timestamps;
    static const yaml::RecordReader<R> reader("Timestamps",
                                              {
                                                  yaml::required<&R::created_at>("created_at"),
                                                  yaml::required<&R::updated_at>("updated_at"),
                                                  yaml::optional<&R::completed_at>("completed_at"),
                                              });
    return reader;
}

// An absent flag means not archived. Nothing here ties the flag to the other two keys, so
// archived_at may be set while archived is false.
const yaml::RecordReader<ArchiveInfo>& archive_info_record() {
    using R = ArchiveInfo;
    static const yaml::RecordReader<R> reader("ArchiveInfo",
                                              {
                                                  yaml::defaulted<&R::archived>("archived"),
                                                  yaml::optional<&R::archived_at>("archived_at"),
                                                  yaml::optional<&R::archived_by>("archived_by"),
                                              });
    return reader;
}

// The error from the table is passed on unchanged, as in the functions below.
Result<Workflow, yaml::ReadError> deserialize_workflow(const yaml::Node& node) {
    return workflow_record().read(node);
}
Result<EpicWorkflow, yaml::ReadError> deserialize_epic_workflow(const yaml::Node& node) {
    return epic_workflow_record().read(node);
}
Result<People, yaml::ReadError> deserialize_people(const yaml::Node& node) {
    return people_record().read(node);
}
Result<EpicPeople, yaml::ReadError> deserialize_epic_people(const yaml::Node& node) {
    return epic_people_record().read(node);
}
Result<FlowPosition, yaml::ReadError> deserialize_flow_position(const yaml::Node& node) {
    return flow_position_record().read(node);
}
Result<Scheduling, yaml::ReadError> deserialize_scheduling(const yaml::Node& node) {
    return scheduling_record().read(node);
}
Result<BugScheduling, yaml::ReadError> deserialize_bug_scheduling(const yaml::Node& node) {
    return bug_scheduling_record().read(node);
}
Result<EpicScheduling, yaml::ReadError> deserialize_epic_scheduling(const yaml::Node& node) {
    return epic_scheduling_record().read(node);
}
// Of the reads here, this is the one that can fail because a key is absent, since its table alone
// has required entries.
Result<Timestamps, yaml::ReadError> deserialize_timestamps(const yaml::Node& node) {
    return timestamps_record().read(node);
}
Result<ArchiveInfo, yaml::ReadError> deserialize_archive_info(const yaml::Node& node) {
    return archive_info_record().read(node);
}

}  // namespace varnolith
