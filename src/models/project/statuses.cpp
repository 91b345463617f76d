/*
 * Supplies the built-in status list and reads single statuses and whole status sets from YAML. The
 * two meet in `status_config_record`, which names `default_statuses` as the fallback for a missing
 * list. A `StatusConfig{}` built in code does not pass through that reader, so its list starts
 * empty.
 */
#include "models/project/statuses.hpp"

namespace varnolith {

std::vector<Status> default_statuses() {
    struct Builtin {
        const char* id;
        const char* name;
    };
    static constexpr Builtin builtins[] = {
        {"backlog", "Backlog"}, {"todo", "To Do"},    {"in-progress", "In Progress"},
        {"blocked", "Blocked"}, {"review", "Review"}, {"done", "Done"},
    };
    std::vector<Status> out;
    out.reserve(std::size(builtins));
    for (const Builtin& b : builtins) {
        // Taken before the push, so the order is the position in the table: backlog gets 0 and
        // done gets 5. Moving a row renumbers the statuses.
        const auto order = static_cast<std::uint32_t>(out.size());
        // The braces fill `Status` by position, so this line depends on the order of its members.
        // Wrapping the id in a string_view compares the text; two `const char*` would compare
        // addresses.
        out.push_back(Status{b.id, b.name, std::string_view(b.id) == "done", true, order});
    }
    return out;
}

const yaml::RecordReader<Status>& status_record() {
    using R = Status;
    static const yaml::RecordReader<R> reader(
        "Status", {
                      yaml::required<&R::id>("id"),
                      yaml::required<&R::name>("name"),
                      yaml::defaulted<&R::is_completed>("is_completed"),
                      yaml::defaulted<&R::show_on_board, true>("show_on_board"),
                      yaml::defaulted<&R::order>("order"),
                  });
    return reader;
}

const yaml::RecordReader<StatusConfig>& status_config_record() {
    using R = StatusConfig;
    // The fallback is a function because a vector cannot be a template argument.
    static const yaml::RecordReader<R> reader(
        "StatusConfig", {
                            yaml::optional<&R::varnolith>("varnolith"),
                            yaml::defaulted<&R::statuses, default_statuses>("statuses"),
                            yaml::optional<&R::default_complete_status>("default_complete_status"),
                        });
    return reader;
}

Result<Status, yaml::ReadError> deserialize_status(const yaml::Node& node) {
    return status_record().read(node);
}

Result<StatusConfig, yaml::ReadError> deserialize_status_config(const yaml::Node& node) {
    return status_config_record().read(node);
}

}  // namespace varnolith
