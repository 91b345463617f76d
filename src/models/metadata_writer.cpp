#include "models/metadata_writer.hpp"

namespace varnolith {

const yaml::RecordWriter<VarnolithMetadata>& metadata_writer() {
    using M = VarnolithMetadata;
    static const yaml::RecordWriter<M> writer({
        yaml::always<&M::format_version>("format_version"),
        yaml::always<&M::generator>("generator"),
        // A missing key reads as the built-in address, so "no address" must be written as null.
        yaml::always<&M::project_url>("project_url"),
    });
    return writer;
}

void serialize_metadata_header_field(yaml::Emitter& e, std::string_view key,
                                     const std::optional<VarnolithMetadata>& header) {
    e.key(key);
    yaml::Emit<std::optional<VarnolithMetadata>>::emit(e, header);
}

}  // namespace varnolith
