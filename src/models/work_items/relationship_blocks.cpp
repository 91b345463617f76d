/*
 * Defines the key tables for the links between work items and for the smaller blocks that hang on
 * them: requirements, extra details, external links and attachments. Issues, bugs and epics each
 * have their own relationships table, as they may point at different things. Each table lives in a
 * static reader behind a `*_record` function, and the matching `deserialize_*` function runs a
 * node through it and returns the record or the error.
 */
#include "models/work_items/relationship_blocks.hpp"

namespace varnolith {

// All of these keys may be left out, so an empty block is valid and describes an issue with no
// epic, sprint, channel or dependencies. `blocks` and `blocked_by` are read as two separate lists;
// reading one does not fill in the other, here or on the item at the far end.
const yaml::RecordReader<IssueRelationships>& issue_relationships_record() {
    using R = IssueRelationships;
    static const yaml::RecordReader<R> reader("IssueRelationships",
                                              {
                                                  yaml::optional<&R::epic_id>("epic_id"),
                                                  yaml::optional<&R::sprint_id>("sprint_id"),
                                                  yaml::optional<&R::channel_id>("channel_id"),
                                                  yaml::defaulted<&R::blocks>("blocks"),
                                                  yaml::defaulted<&R::blocked_by>("blocked_by"),
                                              });
    return reader;
}

// Differs from the issue's table in its first key alone: `related_issue_id` stands where an issue
// has `epic_id`. A key added for sprints, channels or dependencies probably has to go into both
// tables.
const yaml::RecordReader<BugRelationships>& bug_relationships_record() {
    using R = BugRelationships;
    static const yaml::RecordReader<R> reader(
        "BugRelationships", {
                                yaml::optional<&R::related_issue_id>("related_issue_id"),
                                yaml::optional<&R::sprint_id>("sprint_id"),
                                yaml::optional<&R::channel_id>("channel_id"),
                                yaml::defaulted<&R::blocks>("blocks"),
                                yaml::defaulted<&R::blocked_by>("blocked_by"),
                            });
    return reader;
}

// Has no sprint or blocking keys. The `issues` list is read as written and is not checked here
// against the `epic_id` that issues carry.
const yaml::RecordReader<EpicRelationships>& epic_relationships_record() {
    using R = EpicRelationships;
    static const yaml::RecordReader<R> reader("EpicRelationships",
                                              {
                                                  yaml::optional<&R::channel_id>("channel_id"),
                                                  yaml::defaulted<&R::issues>("issues"),
                                              });
    return reader;
}

// The two keys are handled differently: missing `acceptance_criteria` gives an empty value, while
// missing `completion_requirements` stays unset.
const yaml::RecordReader<Requirements>& requirements_record() {
    using R = Requirements;
    static const yaml::RecordReader<R> reader(
        "Requirements", {
                            yaml::defaulted<&R::acceptance_criteria>("acceptance_criteria"),
                            yaml::optional<&R::completion_requirements>("completion_requirements"),
                        });
    return reader;
}

// With all keys optional, a block that is present but empty still reads, so its presence does not
// mean that there is any text in it.
const yaml::RecordReader<AdditionalDetails>& additional_details_record() {
    using R = AdditionalDetails;
    static const yaml::RecordReader<R> reader(
        "AdditionalDetails", {
                                 yaml::optional<&R::user_journeys>("user_journeys"),
                                 yaml::optional<&R::key_requirements>("key_requirements"),
                                 yaml::optional<&R::notes>("notes"),
                             });
    return reader;
}

// `link_type` and `url` must both be given; without a `title`, display code has to fall back on
// one of them.
const yaml::RecordReader<ExternalLink>& external_link_record() {
    using R = ExternalLink;
    static const yaml::RecordReader<R> reader("ExternalLink",
                                              {
                                                  yaml::required<&R::link_type>("link_type"),
                                                  yaml::required<&R::url>("url"),
                                                  yaml::optional<&R::title>("title"),
                                              });
    return reader;
}

// `original_path` may be unset, so `filename` is the one name that code can count on for a parsed
// attachment.
const yaml::RecordReader<Attachment>& attachment_record() {
    using R = Attachment;
    static const yaml::RecordReader<R> reader(
        "Attachment", {
                          yaml::required<&R::filename>("filename"),
                          yaml::optional<&R::original_path>("original_path"),
                          yaml::optional<&R::description>("description"),
                          yaml::required<&R::added_at>("added_at"),
                      });
    return reader;
}

// Reads the block on its own, from the node below `relationships` and not from the issue's node.
Result<IssueRelationships, yaml::ReadError> deserialize_issue_relationships(
    const yaml::Node& node) {
    return issue_relationships_record().read(node);
}
Result<BugRelationships, yaml::ReadError> deserialize_bug_relationships(const yaml::Node& node) {
    return bug_relationships_record().read(node);
}
Result<EpicRelationships, yaml::ReadError> deserialize_epic_relationships(const yaml::Node& node) {
    return epic_relationships_record().read(node);
}
Result<Requirements, yaml::ReadError> deserialize_requirements(const yaml::Node& node) {
    return requirements_record().read(node);
}
Result<AdditionalDetails, yaml::ReadError> deserialize_additional_details(const yaml::Node& node) {
    return additional_details_record().read(node);
}
Result<ExternalLink, yaml::ReadError> deserialize_external_link(const yaml::Node& node) {
    return external_link_record().read(node);
}
Result<Attachment, yaml::ReadError> deserialize_attachment(const yaml::Node& node) {
    return attachment_record().read(node);
}

}  // namespace varnolith
