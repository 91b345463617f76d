/*
 * Holds the key tables for a status and for a set of statuses, and two ways to write the set: into
 * an emitter the caller already has, or as text of its own.
 */
#include "models/writers/status_writer.hpp"

namespace varnolith {

const yaml::RecordWriter<Status>& status_writer() {
    using S = Status;
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program exits.
    static const yaml::RecordWriter<S> writer({
        yaml::always<&S::id>("id"),
        yaml::always<&S::name>("name"),
        yaml::always<&S::is_completed>("is_completed"),
        yaml::always<&S::show_on_board>("show_on_board"),
        yaml::always<&S::order>("order"),
    });
    return writer;
}

const yaml::RecordWriter<StatusConfig>& status_config_writer() {
    using C = StatusConfig;
    static const yaml::RecordWriter<C> writer({
        yaml::omitted<&C::varnolith>("varnolith"),
        yaml::always<&C::statuses>("statuses"),
        yaml::omitted<&C::default_complete_status>("default_complete_status"),
    });
    return writer;
}

// Writes into the caller's emitter, so finishing the document stays with the caller.
void serialize_status_config(yaml::Emitter& e, const StatusConfig& config) {
    status_config_writer().emit(e, config);
}

yaml::YamlText status_config_to_yaml(const StatusConfig& config) {
    return yaml::to_yaml_text(config);
}

}  // namespace varnolith
