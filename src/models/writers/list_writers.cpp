/*
 * Turns the project's lists of labels, channels, sprints and assignees into YAML documents. Each
 * list has a table for one entry and a table for the file around it, which puts an optional header
 * before the list. The conversion functions pass the file record on, and its type selects the file
 * table. The tables are static and built once, on first use.
 */
#include "models/writers/list_writers.hpp"

namespace varnolith {

const yaml::RecordWriter<Label>& label_writer() {
    using L = Label;
    static const yaml::RecordWriter<L> writer({
        yaml::always<&L::id>("id"),
        yaml::always<&L::name>("name"),
        yaml::always<&L::colour>("colour"),
        yaml::omitted<&L::description>("description"),
    });
    return writer;
}

const yaml::RecordWriter<Channel>& channel_writer() {
    using C = Channel;
    // The order value is written as a key of its own, so a channel's place does not rest on its
    // position in the list alone.
    static const yaml::RecordWriter<C> writer({
        yaml::always<&C::id>("id"),
        yaml::always<&C::name>("name"),
        yaml::always<&C::alias>("alias"),
        yaml::always<&C::colour>("colour"),
        yaml::omitted<&C::description>("description"),
        yaml::always<&C::order>("order"),
    });
    return writer;
}

const yaml::RecordWriter<Sprint>& sprint_writer() {
    using S = Sprint;
    // Either date can be left out without the other, so a sprint may have a start and no end. The
    // active flag is stored as held and is not worked out from the dates.
    static const yaml::RecordWriter<S> writer({
        yaml::always<&S::id>("id"),
        yaml::always<&S::name>("name"),
        yaml::omitted<&S::start_date>("start_date"),
        yaml::omitted<&S::end_date>("end_date"),
        yaml::always<&S::active>("active"),
    });
    return writer;
}

const yaml::RecordWriter<Assignee>& assignee_writer() {
    using A = Assignee;
    // An inactive assignee is written with active as false, not dropped from the list.
    static const yaml::RecordWriter<A> writer({
        yaml::always<&A::id>("id"),
        yaml::always<&A::name>("name"),
        yaml::always<&A::type>("type"),
        yaml::omitted<&A::avatar>("avatar"),
        yaml::always<&A::alias>("alias"),
        yaml::always<&A::active>("active"),
    });
    return writer;
}

const yaml::RecordWriter<LabelsFile>& labels_file_writer() {
    // The labels key is written even for an empty list, so a project without labels still gives a
    // document with that key. The other three file tables follow the same rule.
    static const yaml::RecordWriter<LabelsFile> writer({
        yaml::omitted<&LabelsFile::varnolith>("varnolith"),
        yaml::always<&LabelsFile::labels>("labels"),
    });
    return writer;
}

const yaml::RecordWriter<ChannelsFile>& channels_file_writer() {
    static const yaml::RecordWriter<ChannelsFile> writer({
        yaml::omitted<&ChannelsFile::varnolith>("varnolith"),
        yaml::always<&ChannelsFile::channels>("channels"),
    });
    return writer;
}

const yaml::RecordWriter<SprintsFile>& sprints_file_writer() {
    static const yaml::RecordWriter<SprintsFile> writer({
        yaml::omitted<&SprintsFile::varnolith>("varnolith"),
        yaml::always<&SprintsFile::sprints>("sprints"),
    });
    return writer;
}

const yaml::RecordWriter<AssigneesFile>& assignees_file_writer() {
    static const yaml::RecordWriter<AssigneesFile> writer({
        yaml::omitted<&AssigneesFile::varnolith>("varnolith"),
        yaml::always<&AssigneesFile::assignees>("assignees"),
    });
    return writer;
}

// Entries are passed on as the record holds them: nothing here sorts them, removes duplicates or
// adds a header.
yaml::YamlText labels_file_to_yaml(const LabelsFile& file) { return yaml::to_yaml_text(file); }
yaml::YamlText channels_file_to_yaml(const ChannelsFile& file) { return yaml::to_yaml_text(file); }
yaml::YamlText sprints_file_to_yaml(const SprintsFile& file) { return yaml::to_yaml_text(file); }
yaml::YamlText assignees_file_to_yaml(const AssigneesFile& file) {
    return yaml::to_yaml_text(file);
}

}  // namespace varnolith
