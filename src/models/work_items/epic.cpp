/*
 * Defines how an epic document is read. The outer table finds the `epic` key and the optional
 * metadata, and the inner table maps the epic's own keys. The two `deserialize_*` functions hand
 * their node to the matching reader and return its result unchanged.
 */
#include "models/work_items/epic.hpp"

namespace varnolith {

// Besides `id` and `title`, the `timestamps` block is required; other blocks held by value fall
// back to their empty state. A document with just those three keys gives an epic with empty lists
// and no time tracking.
const yaml::RecordReader<Epic>& epic_record() {
    using R = Epic;
    static const yaml::RecordReader<R> reader(
        "Epic", {
                    yaml::required<&R::id>("id"),
                    yaml::required<&R::title>("title"),
                    yaml::optional<&R::description>("description"),
                    yaml::defaulted<&R::labels>("labels"),
                    yaml::defaulted<&R::tags>("tags"),
                    yaml::defaulted<&R::workflow>("workflow"),
                    yaml::defaulted<&R::relationships>("relationships"),
                    yaml::defaulted<&R::people>("people"),
                    yaml::defaulted<&R::scheduling>("scheduling"),
                    yaml::required<&R::timestamps>("timestamps"),
                    yaml::defaulted<&R::archive>("archive"),
                    yaml::defaulted<&R::external_links>("external_links"),
                    yaml::defaulted<&R::subtasks>("subtasks"),
                    yaml::optional<&R::time_tracking>("time_tracking"),
                    yaml::defaulted<&R::comments>("comments"),
                    yaml::defaulted<&R::watchers>("watchers"),
                    yaml::defaulted<&R::custom_values>("custom_values"),
                    yaml::defaulted<&R::history>("history"),
                });
    return reader;
}

// The epic's keys sit under `epic`, so a document with `id` and `title` at its top level lacks the
// one required key and does not read as an `EpicFile`.
const yaml::RecordReader<EpicFile>& epic_file_record() {
    using R = EpicFile;
    static const yaml::RecordReader<R> reader("EpicFile",
                                              {
                                                  yaml::optional<&R::varnolith>("varnolith"),
                                                  yaml::required<&R::epic>("epic"),
                                              });
    return reader;
}

// Takes the node below the `epic` key, whereas the function after it takes the whole document.
Result<Epic, yaml::ReadError> deserialize_epic(const yaml::Node& node) {
    return epic_record().read(node);
}

Result<EpicFile, yaml::ReadError> deserialize_epic_file(const yaml::Node& node) {
    return epic_file_record().read(node);
}

}  // namespace varnolith
