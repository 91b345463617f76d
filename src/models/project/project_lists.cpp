/*
 * Reads labels, channels, sprints, assignees and the four files that list them from YAML nodes. A
 * `deserialize_*` function fetches the reader for its type and hands it the node; the reader holds
 * a table that pairs each YAML key with a struct member and says whether the key is required,
 * optional or defaulted. Readers are function-local statics, built on the first call and shared by
 * later ones. Callers therefore get a reference that stays valid until static destruction, and no
 * set-up call has to come first.
 */
#include "models/project/project_lists.hpp"

namespace varnolith {

const yaml::RecordReader<Label>& label_record() {
    using R = Label;
    // The colour must be present, but it is taken as plain text and its form is not checked here.
    // A label without a `description` holds no value, which is distinct from an empty string.
    static const yaml::RecordReader<R> reader("Label",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::required<&R::colour>("colour"),
                                                  yaml::optional<&R::description>("description"),
                                              });
    return reader;
}

const yaml::RecordReader<Channel>& channel_record() {
    using R = Channel;
    // A channel with just id, name and colour is complete: its alias reads as empty and its order
    // as 0. The empty alias has a meaning of its own, so code that runs before one is derived must
    // not use it as a folder name.
    static const yaml::RecordReader<R> reader("Channel",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::defaulted<&R::alias>("alias"),
                                                  yaml::required<&R::colour>("colour"),
                                                  yaml::optional<&R::description>("description"),
                                                  yaml::defaulted<&R::order>("order"),
                                              });
    return reader;
}

const yaml::RecordReader<Sprint>& sprint_record() {
    using R = Sprint;
    // The `true` repeats the initializer of `Sprint::active`. Change both together, or a sprint
    // read without the key would differ from one built in code.
    static const yaml::RecordReader<R> reader("Sprint",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::optional<&R::start_date>("start_date"),
                                                  yaml::optional<&R::end_date>("end_date"),
                                                  yaml::defaulted<&R::active, true>("active"),
                                              });
    return reader;
}

const yaml::RecordReader<Assignee>& assignee_record() {
    using R = Assignee;
    // Unlike a channel's, an assignee's alias is a required key, so a file cannot leave it to be
    // derived later. `active` falls back to true, as in `Sprint`.
    static const yaml::RecordReader<R> reader("Assignee",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::required<&R::type>("type"),
                                                  yaml::optional<&R::avatar>("avatar"),
                                                  yaml::required<&R::alias>("alias"),
                                                  yaml::defaulted<&R::active, true>("active"),
                                              });
    return reader;
}

const yaml::RecordReader<LabelsFile>& labels_file_record() {
    using R = LabelsFile;
    // Neither key is required, which is what lets an empty document read as a valid file. The list
    // elements are `Label` records, so a key rule changed in `label_record` affects both single
    // labels and whole files.
    static const yaml::RecordReader<R> reader(
        "LabelsFile",
        {yaml::optional<&R::varnolith>("varnolith"), yaml::defaulted<&R::labels>("labels")});
    return reader;
}

const yaml::RecordReader<ChannelsFile>& channels_file_record() {
    using R = ChannelsFile;
    static const yaml::RecordReader<R> reader(
        "ChannelsFile",
        {yaml::optional<&R::varnolith>("varnolith"), yaml::defaulted<&R::channels>("channels")});
    return reader;
}

const yaml::RecordReader<SprintsFile>& sprints_file_record() {
    using R = SprintsFile;
    static const yaml::RecordReader<R> reader(
        "SprintsFile",
        {yaml::optional<&R::varnolith>("varnolith"), yaml::defaulted<&R::sprints>("sprints")});
    return reader;
}

const yaml::RecordReader<AssigneesFile>& assignees_file_record() {
    using R = AssigneesFile;
    // Only the list may be missing here; an entry that is present still has to meet the required
    // keys of `assignee_record`.
    static const yaml::RecordReader<R> reader(
        "AssigneesFile",
        {yaml::optional<&R::varnolith>("varnolith"), yaml::defaulted<&R::assignees>("assignees")});
    return reader;
}

// Expects the node of one label, not the document around it, which belongs to
// `deserialize_labels_file`. The reader's value or error is passed on unchanged.
Result<Label, yaml::ReadError> deserialize_label(const yaml::Node& node) {
    return label_record().read(node);
}

Result<Channel, yaml::ReadError> deserialize_channel(const yaml::Node& node) {
    return channel_record().read(node);
}

Result<Sprint, yaml::ReadError> deserialize_sprint(const yaml::Node& node) {
    return sprint_record().read(node);
}

Result<Assignee, yaml::ReadError> deserialize_assignee(const yaml::Node& node) {
    return assignee_record().read(node);
}

Result<LabelsFile, yaml::ReadError> deserialize_labels_file(const yaml::Node& node) {
    return labels_file_record().read(node);
}

Result<ChannelsFile, yaml::ReadError> deserialize_channels_file(const yaml::Node& node) {
    return channels_file_record().read(node);
}

Result<SprintsFile, yaml::ReadError> deserialize_sprints_file(const yaml::Node& node) {
    return sprints_file_record().read(node);
}

Result<AssigneesFile, yaml::ReadError> deserialize_assignees_file(const yaml::Node& node) {
    return assignees_file_record().read(node);
}

}  // namespace varnolith
