/*
 * Supplies the default header values and the reader for headers, with both drawing on the same two
 * default functions so that built and read headers agree.
 */
#include "models/metadata.hpp"

namespace varnolith {

std::string default_generator() { return "varnolith"; }

std::string default_project_url() { return std::string(builtin_project_url); }

VarnolithMetadata default_metadata_header() {
    // The values are matched to the struct's members by position, so reordering those members
    // means reordering these.
    return VarnolithMetadata{1, default_generator(), default_project_url()};
}

namespace {
// Wraps the address in the optional type that the `project_url` member has.
std::optional<std::string> default_project_url_value() { return default_project_url(); }
}  // namespace

const yaml::RecordReader<VarnolithMetadata>& metadata_record() {
    using M = VarnolithMetadata;
    static const yaml::RecordReader<M> reader(
        "VarnolithMetadata",
        {
            yaml::required<&M::format_version>("format_version"),
            yaml::defaulted<&M::generator, default_generator>("generator"),
            yaml::defaulted<&M::project_url, default_project_url_value>("project_url"),
        });
    return reader;
}

Result<VarnolithMetadata, yaml::ReadError> visit_metadata_header(const yaml::Node& node) {
    return metadata_record().read(node);
}

}  // namespace varnolith
