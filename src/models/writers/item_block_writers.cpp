/*
 * Holds the writing side of the work item blocks: one shared static table per struct, joining each
 * member to its key. Blocks nest through their members, as with the flow inside scheduling and the
 * environment inside bug details. The state and relationship blocks write all their keys, so their
 * shape does not change as values come and go, while the details, link, attachment and environment
 * tables leave out absent optional parts. Key names have to match those of the reader tables, or a
 * written value would come back as an unknown key.
 */
#include "models/writers/item_block_writers.hpp"

namespace varnolith {

// Each table lists the keys in written order; `always` writes an absent value as null.

const yaml::RecordWriter<Workflow>& workflow_writer() {
    using W = Workflow;
    // No default is put in here: a status of "" is written as empty text, not as the "backlog"
    // that the reader uses for a missing key.
    static const yaml::RecordWriter<W> writer({
        yaml::always<&W::status>("status"),
        yaml::always<&W::resolution>("resolution"),
        yaml::always<&W::priority>("priority"),
        yaml::always<&W::current_progress>("current_progress"),
    });
    return writer;
}

// The epic form has two keys, the same two that its reader table knows.
const yaml::RecordWriter<EpicWorkflow>& epic_workflow_writer() {
    static const yaml::RecordWriter<EpicWorkflow> writer({
        yaml::always<&EpicWorkflow::status>("status"),
        yaml::always<&EpicWorkflow::priority>("priority"),
    });
    return writer;
}

// An unassigned item still shows assignee_id, with null as its value.
const yaml::RecordWriter<People>& people_writer() {
    static const yaml::RecordWriter<People> writer({
        yaml::always<&People::reporter_id>("reporter_id"),
        yaml::always<&People::assignee_id>("assignee_id"),
    });
    return writer;
}

// Without a reporter the block still holds its one key, as null.
const yaml::RecordWriter<EpicPeople>& epic_people_writer() {
    static const yaml::RecordWriter<EpicPeople> writer({
        yaml::always<&EpicPeople::reporter_id>("reporter_id"),
    });
    return writer;
}

// An item outside any flow writes both keys as null.
const yaml::RecordWriter<FlowPosition>& flow_position_writer() {
    static const yaml::RecordWriter<FlowPosition> writer({
        yaml::always<&FlowPosition::id>("id"),
        yaml::always<&FlowPosition::parent>("parent"),
    });
    return writer;
}

// With nothing planned this gives null for estimated_effort and due_date, 0 for position, and a
// flow holding two nulls.
const yaml::RecordWriter<Scheduling>& scheduling_writer() {
    using S = Scheduling;
    static const yaml::RecordWriter<S> writer({
        yaml::always<&S::estimated_effort>("estimated_effort"),
        yaml::always<&S::due_date>("due_date"),
        yaml::always<&S::position>("position"),
        yaml::always<&S::flow>("flow"),
    });
    return writer;
}

// Repeats three entries of the table above, so a change to a common key has to be made in both.
const yaml::RecordWriter<BugScheduling>& bug_scheduling_writer() {
    using S = BugScheduling;
    static const yaml::RecordWriter<S> writer({
        yaml::always<&S::due_date>("due_date"),
        yaml::always<&S::position>("position"),
        yaml::always<&S::flow>("flow"),
    });
    return writer;
}

// Position is written even when it is 0, the value the reader would assume anyway.
const yaml::RecordWriter<EpicScheduling>& epic_scheduling_writer() {
    static const yaml::RecordWriter<EpicScheduling> writer({
        yaml::always<&EpicScheduling::position>("position"),
    });
    return writer;
}

// The reader requires created_at and updated_at, so leaving out either would produce a block that
// cannot be read back. An unfinished item has completed_at as null.
const yaml::RecordWriter<Timestamps>& timestamps_writer() {
    using T = Timestamps;
    static const yaml::RecordWriter<T> writer({
        yaml::always<&T::created_at>("created_at"),
        yaml::always<&T::updated_at>("updated_at"),
        yaml::always<&T::completed_at>("completed_at"),
    });
    return writer;
}

// An item that was never archived writes three keys: archived as false and the other two as null.
const yaml::RecordWriter<ArchiveInfo>& archive_info_writer() {
    using A = ArchiveInfo;
    static const yaml::RecordWriter<A> writer({
        yaml::always<&A::archived>("archived"),
        yaml::always<&A::archived_at>("archived_at"),
        yaml::always<&A::archived_by>("archived_by"),
    });
    return writer;
}

// The two lists are written even when they are empty, and in the order they have in memory.
const yaml::RecordWriter<IssueRelationships>& issue_relationships_writer() {
    using R = IssueRelationships;
    static const yaml::RecordWriter<R> writer({
        yaml::always<&R::epic_id>("epic_id"),
        yaml::always<&R::sprint_id>("sprint_id"),
        yaml::always<&R::channel_id>("channel_id"),
        yaml::always<&R::blocks>("blocks"),
        yaml::always<&R::blocked_by>("blocked_by"),
    });
    return writer;
}

// Differs from the issue table in its first key alone: related_issue_id stands where epic_id does.
const yaml::RecordWriter<BugRelationships>& bug_relationships_writer() {
    using R = BugRelationships;
    static const yaml::RecordWriter<R> writer({
        yaml::always<&R::related_issue_id>("related_issue_id"),
        yaml::always<&R::sprint_id>("sprint_id"),
        yaml::always<&R::channel_id>("channel_id"),
        yaml::always<&R::blocks>("blocks"),
        yaml::always<&R::blocked_by>("blocked_by"),
    });
    return writer;
}

// The order of issues in the file is the order of the vector; nothing is sorted here.
const yaml::RecordWriter<EpicRelationships>& epic_relationships_writer() {
    static const yaml::RecordWriter<EpicRelationships> writer({
        yaml::always<&EpicRelationships::channel_id>("channel_id"),
        yaml::always<&EpicRelationships::issues>("issues"),
    });
    return writer;
}

// Both keys stay visible when unfilled, unlike the details below.
const yaml::RecordWriter<Requirements>& requirements_writer() {
    static const yaml::RecordWriter<Requirements> writer({
        yaml::always<&Requirements::acceptance_criteria>("acceptance_criteria"),
        yaml::always<&Requirements::completion_requirements>("completion_requirements"),
    });
    return writer;
}

// All three texts are optional and left out when absent, so a block with just notes set has one
// key, and one with none set has no keys to list.
const yaml::RecordWriter<AdditionalDetails>& additional_details_writer() {
    using D = AdditionalDetails;
    static const yaml::RecordWriter<D> writer({
        yaml::omitted<&D::user_journeys>("user_journeys"),
        yaml::omitted<&D::key_requirements>("key_requirements"),
        yaml::omitted<&D::notes>("notes"),
    });
    return writer;
}

// The type is written even when it is the default Other. A link without a title has two keys.
const yaml::RecordWriter<ExternalLink>& external_link_writer() {
    static const yaml::RecordWriter<ExternalLink> writer({
        yaml::always<&ExternalLink::link_type>("link_type"),
        yaml::always<&ExternalLink::url>("url"),
        yaml::omitted<&ExternalLink::title>("title"),
    });
    return writer;
}

// An attachment has two to four keys: filename and added_at appear each time, the other two when
// set.
const yaml::RecordWriter<Attachment>& attachment_writer() {
    using A = Attachment;
    static const yaml::RecordWriter<A> writer({
        yaml::always<&A::filename>("filename"),
        yaml::omitted<&A::original_path>("original_path"),
        yaml::omitted<&A::description>("description"),
        yaml::always<&A::added_at>("added_at"),
    });
    return writer;
}

// All eleven keys are left out when absent: a report that knows just os and browser writes two of
// them.
const yaml::RecordWriter<Environment>& environment_writer() {
    using E = Environment;
    static const yaml::RecordWriter<E> writer({
        yaml::omitted<&E::os>("os"),
        yaml::omitted<&E::browser>("browser"),
        yaml::omitted<&E::device>("device"),
        yaml::omitted<&E::app_version>("app_version"),
        yaml::omitted<&E::screen_resolution>("screen_resolution"),
        yaml::omitted<&E::language>("language"),
        yaml::omitted<&E::timezone>("timezone"),
        yaml::omitted<&E::network_type>("network_type"),
        yaml::omitted<&E::stack_trace>("stack_trace"),
        yaml::omitted<&E::console_errors>("console_errors"),
        yaml::omitted<&E::reproduction_rate>("reproduction_rate"),
    });
    return writer;
}

// The environment key itself is written each time, although the table above may leave out
// everything inside it.
const yaml::RecordWriter<BugDetails>& bug_details_writer() {
    using D = BugDetails;
    static const yaml::RecordWriter<D> writer({
        yaml::always<&D::steps_to_reproduce>("steps_to_reproduce"),
        yaml::always<&D::expected_behaviour>("expected_behaviour"),
        yaml::always<&D::actual_behaviour>("actual_behaviour"),
        yaml::always<&D::environment>("environment"),
    });
    return writer;
}

}  // namespace varnolith
