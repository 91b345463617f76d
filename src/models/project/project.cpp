/*
 * Reads project.yaml in layers: the file record takes in the project's identity, its settings and
 * its ID counters, each under its own key. Identity is strict, while settings and counters fall
 * back to defaults, so a file with only a complete `project` block can still be read.
 */
#include "models/project/project.hpp"

namespace varnolith {

const yaml::RecordReader<Project>& project_record() {
    using R = Project;
    static const yaml::RecordReader<R> reader("Project",
                                              {
                                                  yaml::required<&R::id>("id"),
                                                  yaml::required<&R::name>("name"),
                                                  yaml::required<&R::prefix>("prefix"),
                                                  yaml::required<&R::created_at>("created_at"),
                                                  yaml::required<&R::updated_at>("updated_at"),
                                              });
    return reader;
}

// Counters fall back one by one. A block with only `issue: 7` gives 7 for issues and 0 for the
// rest, so the next issue takes 8 and the next bug 1.
const yaml::RecordReader<ProjectCounters>& project_counters_record() {
    using R = ProjectCounters;
    static const yaml::RecordReader<R> reader("ProjectCounters",
                                              {
                                                  yaml::defaulted<&R::epic>("epic"),
                                                  yaml::defaulted<&R::issue>("issue"),
                                                  yaml::defaulted<&R::bug>("bug"),
                                                  yaml::defaulted<&R::flow>("flow"),
                                              });
    return reader;
}

// Leaving out `counters` altogether sets all of them to 0, so numbering starts again at 1 even if
// the project already has items.
const yaml::RecordReader<ProjectFile>& project_file_record() {
    using R = ProjectFile;
    static const yaml::RecordReader<R> reader(
        "ProjectFile", {
                           yaml::optional<&R::varnolith>("varnolith"),
                           yaml::required<&R::project>("project"),
                           // ProjectSettings{} holds every key's default, as an empty block reads.
                           yaml::defaulted<&R::settings>("settings"),
                           yaml::defaulted<&R::counters>("counters"),
                       });
    return reader;
}

// Reads the whole document; the two functions below read just one inner block.
Result<ProjectFile, yaml::ReadError> deserialize_project_file(const yaml::Node& node) {
    return project_file_record().read(node);
}

Result<Project, yaml::ReadError> deserialize_project(const yaml::Node& node) {
    return project_record().read(node);
}

Result<ProjectCounters, yaml::ReadError> deserialize_project_counters(const yaml::Node& node) {
    return project_counters_record().read(node);
}

}  // namespace varnolith
