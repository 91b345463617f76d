/*
 * Defines three nested structs, from file to issue to workflow, each with a function that returns
 * its reader and a macro at the end that ties the two together. A reader maps YAML keys to members
 * and marks each as required, optional or defaulted. The structs check nothing themselves, and the
 * functions are inline so that several test files can include the header.
 */
#pragma once

// A small issue-shaped document used to exercise the reading rules.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/metadata.hpp"
#include "models/yaml/record.hpp"
#include "models/yaml/yaml_value.hpp"

namespace varnolith::test {

struct SampleWorkflow {
    // Empty in a plainly constructed object; the `backlog` fallback comes from the reader, not
    // from an initialiser.
    std::string status;
    std::optional<std::string> assignee;
};

struct SampleIssue {
    std::string id;
    std::string title;
    std::optional<std::string> description;
    SampleWorkflow workflow;
    std::vector<std::string> labels;
    std::uint32_t order = 0;
    bool pinned = false;
    std::optional<Timestamp> created_at;
    std::optional<Date> due;
    // Values must be text, so a sequence under a key fails with that key in the error path.
    std::map<std::string, std::string> extras;
    std::optional<double> score;
    std::optional<std::int32_t> delta;
    std::optional<std::uint64_t> big;
    // Takes any YAML value, including deeply nested lists, so an alias placed here has to be
    // unfolded and not just skipped.
    std::optional<YamlValue> old_value;
};

struct SampleIssueFile {
    std::optional<VarnolithMetadata> varnolith;
    SampleIssue issue;
};

// A function because a std::string cannot be a template argument, whereas a function or an
// enumerator can.
inline std::string sample_backlog() { return "backlog"; }

inline const yaml::RecordReader<SampleWorkflow>& sample_workflow_record() {
    using R = SampleWorkflow;
    static const yaml::RecordReader<R> reader(
        "Workflow", {yaml::defaulted<&R::status, sample_backlog>("status"),
                     yaml::optional<&R::assignee>("assignee")});
    return reader;
}

inline const yaml::RecordReader<SampleIssue>& sample_issue_record() {
    using R = SampleIssue;
    // An absent key and an empty value differ: an optional field reads an empty value or `~` as
    // none, while a defaulted bool such as pinned takes its default just when the key is absent
    // and refuses an empty value.
    static const yaml::RecordReader<R> reader("Issue",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::title>("title"),
                                                  yaml::optional<&R::description>("description"),
                                                  yaml::defaulted<&R::workflow>("workflow"),
                                                  yaml::defaulted<&R::labels>("labels"),
                                                  yaml::defaulted<&R::order>("order"),
                                                  yaml::defaulted<&R::pinned>("pinned"),
                                                  yaml::optional<&R::created_at>("created_at"),
                                                  yaml::optional<&R::due>("due"),
                                                  yaml::defaulted<&R::extras>("extras"),
                                                  yaml::optional<&R::score>("score"),
                                                  yaml::optional<&R::delta>("delta"),
                                                  yaml::optional<&R::big>("big"),
                                                  yaml::optional<&R::old_value>("old_value"),
                                              });
    return reader;
}

inline const yaml::RecordReader<SampleIssueFile>& sample_issue_file_record() {
    using R = SampleIssueFile;
    static const yaml::RecordReader<R> reader(
        "IssueFile",
        {yaml::optional<&R::varnolith>("varnolith"), yaml::required<&R::issue>("issue")});
    return reader;
}

}  // namespace varnolith::test

VARNOLITH_YAML_RECORD(varnolith::test::SampleWorkflow, varnolith::test::sample_workflow_record);
VARNOLITH_YAML_RECORD(varnolith::test::SampleIssue, varnolith::test::sample_issue_record);
VARNOLITH_YAML_RECORD(varnolith::test::SampleIssueFile, varnolith::test::sample_issue_file_record);
