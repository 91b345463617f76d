/*
 * Turns issues, bugs, epics and flows into YAML documents. A call to one of the conversion
 * functions at the end hands a file record to yaml::to_yaml_text, which is given no writer and so
 * relies on the registrations in the header to find one by type. The file tables put the varnolith
 * header ahead of a single key that holds the item, and the item tables lay out the keys below it.
 * Each table is a function-local static, built on first use and shared by later calls.
 */
#include "models/writers/item_writers.hpp"

#include "models/metadata_writer.hpp"
#include "models/writers/custom_value_writer.hpp"
#include "models/writers/item_block_writers.hpp"
#include "models/writers/item_detail_writers.hpp"

namespace varnolith {

// The three kinds share their first keys and their detail keys; each table lists the keys of
// its kind in written order.

const yaml::RecordWriter<Issue>& issue_writer() {
    using I = Issue;
    // A time tracking record that is set but empty leaves no key, because has_time_tracking turns
    // it down. The recurrence key is found in no other table here. Moving an entry moves its key
    // in the issue documents written afterwards, which shows up as a difference in files that
    // otherwise did not change.
    static const yaml::RecordWriter<I> writer({
        yaml::always<&I::id>("id"),
        yaml::always<&I::title>("title"),
        yaml::always<&I::description>("description"),
        yaml::always<&I::labels>("labels"),
        yaml::omitted<&I::tags>("tags"),
        yaml::always<&I::workflow>("workflow"),
        yaml::always<&I::requirements>("requirements"),
        yaml::always<&I::relationships>("relationships"),
        yaml::always<&I::people>("people"),
        yaml::always<&I::scheduling>("scheduling"),
        yaml::always<&I::timestamps>("timestamps"),
        yaml::always<&I::archive>("archive"),
        yaml::always<&I::attachments>("attachments"),
        yaml::always<&I::external_links>("external_links"),
        yaml::always<&I::additional_details>("additional_details"),
        yaml::always<&I::ai_agent_support>("ai_agent_support"),
        yaml::omitted<&I::subtasks>("subtasks"),
        yaml::written_if<&I::time_tracking, has_time_tracking>("time_tracking"),
        yaml::omitted<&I::comments>("comments"),
        yaml::omitted<&I::watchers>("watchers"),
        yaml::omitted<&I::custom_values>("custom_values"),
        yaml::omitted<&I::agent_activity>("agent_activity"),
        yaml::omitted<&I::recurrence>("recurrence"),
        yaml::omitted<&I::history>("history"),
    });
    return writer;
}

const yaml::RecordWriter<Bug>& bug_writer() {
    using B = Bug;
    // The bug_details key stands where an issue has requirements, and there is no recurrence. The
    // other keys, their order and their rules match the issue table, so a change to a shared key
    // usually belongs in both.
    static const yaml::RecordWriter<B> writer({
        yaml::always<&B::id>("id"),
        yaml::always<&B::title>("title"),
        yaml::always<&B::description>("description"),
        yaml::always<&B::labels>("labels"),
        yaml::omitted<&B::tags>("tags"),
        yaml::always<&B::workflow>("workflow"),
        yaml::always<&B::bug_details>("bug_details"),
        yaml::always<&B::relationships>("relationships"),
        yaml::always<&B::people>("people"),
        yaml::always<&B::scheduling>("scheduling"),
        yaml::always<&B::timestamps>("timestamps"),
        yaml::always<&B::archive>("archive"),
        yaml::always<&B::attachments>("attachments"),
        yaml::always<&B::external_links>("external_links"),
        yaml::always<&B::additional_details>("additional_details"),
        yaml::always<&B::ai_agent_support>("ai_agent_support"),
        yaml::omitted<&B::subtasks>("subtasks"),
        yaml::written_if<&B::time_tracking, has_time_tracking>("time_tracking"),
        yaml::omitted<&B::comments>("comments"),
        yaml::omitted<&B::watchers>("watchers"),
        yaml::omitted<&B::custom_values>("custom_values"),
        yaml::omitted<&B::agent_activity>("agent_activity"),
        yaml::omitted<&B::history>("history"),
    });
    return writer;
}

const yaml::RecordWriter<Epic>& epic_writer() {
    using E = Epic;
    // Epics have no block of their own between workflow and relationships, and no entries for
    // attachments, additional details, agent support, agent activity or recurrence. The table
    // names each member it writes, so a member added to Epic stays out of the text until it is
    // listed here.
    static const yaml::RecordWriter<E> writer({
        yaml::always<&E::id>("id"),
        yaml::always<&E::title>("title"),
        yaml::always<&E::description>("description"),
        yaml::always<&E::labels>("labels"),
        yaml::omitted<&E::tags>("tags"),
        yaml::always<&E::workflow>("workflow"),
        yaml::always<&E::relationships>("relationships"),
        yaml::always<&E::people>("people"),
        yaml::always<&E::scheduling>("scheduling"),
        yaml::always<&E::timestamps>("timestamps"),
        yaml::always<&E::archive>("archive"),
        yaml::always<&E::external_links>("external_links"),
        yaml::omitted<&E::subtasks>("subtasks"),
        yaml::written_if<&E::time_tracking, has_time_tracking>("time_tracking"),
        yaml::omitted<&E::comments>("comments"),
        yaml::omitted<&E::watchers>("watchers"),
        yaml::omitted<&E::custom_values>("custom_values"),
        yaml::omitted<&E::history>("history"),
    });
    return writer;
}

const yaml::RecordWriter<Flow>& flow_writer() {
    using F = Flow;
    // Flows do not follow the layout of the other items: they have a name instead of a title, may
    // leave out the description, and keep their times and archive state as flat keys instead of
    // nested blocks. The archived flag is stated even when false, while archived_at can be
    // missing.
    static const yaml::RecordWriter<F> writer({
        yaml::always<&F::id>("id"),
        yaml::always<&F::name>("name"),
        yaml::omitted<&F::description>("description"),
        yaml::always<&F::channel_id>("channel_id"),
        yaml::always<&F::order>("order"),
        yaml::always<&F::created_at>("created_at"),
        yaml::always<&F::updated_at>("updated_at"),
        yaml::always<&F::archived>("archived"),
        yaml::omitted<&F::archived_at>("archived_at"),
    });
    return writer;
}

const yaml::RecordWriter<IssueFile>& issue_file_writer() {
    // The header is listed first so that it opens the document. Nothing here creates one, so a
    // file record without a header gives a document without the varnolith key.
    static const yaml::RecordWriter<IssueFile> writer({
        yaml::omitted<&IssueFile::varnolith>("varnolith"),
        yaml::always<&IssueFile::issue>("issue"),
    });
    return writer;
}

const yaml::RecordWriter<BugFile>& bug_file_writer() {
    // The second key names the kind of item, so a bug document differs from an issue document at
    // the top level already.
    static const yaml::RecordWriter<BugFile> writer({
        yaml::omitted<&BugFile::varnolith>("varnolith"),
        yaml::always<&BugFile::bug>("bug"),
    });
    return writer;
}

const yaml::RecordWriter<EpicFile>& epic_file_writer() {
    static const yaml::RecordWriter<EpicFile> writer({
        yaml::omitted<&EpicFile::varnolith>("varnolith"),
        yaml::always<&EpicFile::epic>("epic"),
    });
    return writer;
}

const yaml::RecordWriter<FlowFile>& flow_file_writer() {
    static const yaml::RecordWriter<FlowFile> writer({
        yaml::omitted<&FlowFile::varnolith>("varnolith"),
        yaml::always<&FlowFile::flow>("flow"),
    });
    return writer;
}

// The argument type alone selects the table: an IssueFile leads to issue_file_writer, whose issue
// entry leads on to issue_writer. The record is taken by const reference, and the text is returned
// to the caller, who decides where it is stored.
yaml::YamlText issue_file_to_yaml(const IssueFile& file) { return yaml::to_yaml_text(file); }
yaml::YamlText bug_file_to_yaml(const BugFile& file) { return yaml::to_yaml_text(file); }
yaml::YamlText epic_file_to_yaml(const EpicFile& file) { return yaml::to_yaml_text(file); }
yaml::YamlText flow_file_to_yaml(const FlowFile& file) { return yaml::to_yaml_text(file); }

}  // namespace varnolith
