/*
 * Maps the YAML of a bug file to its records, from the outer BugFile through Bug down to
 * BugDetails and Environment. Each type has one table of keys in a function-local static, built on
 * first use and shared by later calls. The deserialize functions let a caller enter at any of the
 * four levels, and they return the reader's result unchanged. Which keys a file must have is
 * decided by these tables alone, not by the functions that use them.
 */
#include "models/work_items/bug.hpp"

namespace varnolith {

// No key is required, so a report may state just what is known, such as the browser. Console
// errors are a defaulted list, the rest are optional single values.
const yaml::RecordReader<Environment>& environment_record() {
    using R = Environment;
    static const yaml::RecordReader<R> reader(
        "Environment", {
                           yaml::optional<&R::os>("os"),
                           yaml::optional<&R::browser>("browser"),
                           yaml::optional<&R::device>("device"),
                           yaml::optional<&R::app_version>("app_version"),
                           yaml::optional<&R::screen_resolution>("screen_resolution"),
                           yaml::optional<&R::language>("language"),
                           yaml::optional<&R::timezone>("timezone"),
                           yaml::optional<&R::network_type>("network_type"),
                           yaml::optional<&R::stack_trace>("stack_trace"),
                           yaml::defaulted<&R::console_errors>("console_errors"),
                           yaml::optional<&R::reproduction_rate>("reproduction_rate"),
                       });
    return reader;
}

// The steps are a defaulted list, whereas environment is optional, so a bug with no environment
// block can be told from one whose block is empty.
const yaml::RecordReader<BugDetails>& bug_details_record() {
    using R = BugDetails;
    static const yaml::RecordReader<R> reader(
        "BugDetails", {
                          yaml::defaulted<&R::steps_to_reproduce>("steps_to_reproduce"),
                          yaml::optional<&R::expected_behaviour>("expected_behaviour"),
                          yaml::optional<&R::actual_behaviour>("actual_behaviour"),
                          yaml::optional<&R::environment>("environment"),
                      });
    return reader;
}

// The smallest bug has an id, a title and timestamps; the other keys may be left out. Making one
// more of them required would refuse files that are readable today.
const yaml::RecordReader<Bug>& bug_record() {
    using R = Bug;
    // Blocks marked defaulted, such as workflow, can be used without a presence test, while
    // ai_agent_support and time_tracking must be tested first.
    static const yaml::RecordReader<R> reader(
        "Bug", {
                   yaml::required<&R::id>("id"),
                   yaml::required<&R::title>("title"),
                   yaml::optional<&R::description>("description"),
                   yaml::defaulted<&R::labels>("labels"),
                   yaml::defaulted<&R::tags>("tags"),
                   yaml::defaulted<&R::workflow>("workflow"),
                   yaml::defaulted<&R::bug_details>("bug_details"),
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
                   yaml::defaulted<&R::history>("history"),
               });
    return reader;
}

// The bug sits under its own "bug" key, so a file with id and title at the top level is refused.
// The "varnolith" key beside it may be absent.
const yaml::RecordReader<BugFile>& bug_file_record() {
    using R = BugFile;
    static const yaml::RecordReader<R> reader("BugFile",
                                              {
                                                  yaml::optional<&R::varnolith>("varnolith"),
                                                  yaml::required<&R::bug>("bug"),
                                              });
    return reader;
}

// Reads the environment block by itself, by the same table that serves it inside a bug.
Result<Environment, yaml::ReadError> deserialize_environment(const yaml::Node& node) {
    return environment_record().read(node);
}
Result<BugDetails, yaml::ReadError> deserialize_bug_details(const yaml::Node& node) {
    return bug_details_record().read(node);
}
// Expects the mapping found under "bug", not the whole file.
Result<Bug, yaml::ReadError> deserialize_bug(const yaml::Node& node) {
    return bug_record().read(node);
}
// Expects the root of the file, with the "bug" key still around the bug; the two functions are not
// interchangeable.
Result<BugFile, yaml::ReadError> deserialize_bug_file(const yaml::Node& node) {
    return bug_file_record().read(node);
}

}  // namespace varnolith
