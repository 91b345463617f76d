#pragma once

#include <optional>
#include <string_view>

#include "models/metadata.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

// `format_version`, `generator`, `project_url` (null for a header that names no address).
const yaml::RecordWriter<VarnolithMetadata>& metadata_writer();

// Writes `key` and the header, or null for none. Document writers leave the key out instead of
// writing null, so they call this only with a header.
void serialize_metadata_header_field(yaml::Emitter& e, std::string_view key,
                                     const std::optional<VarnolithMetadata>& header);

}  // namespace varnolith

VARNOLITH_YAML_WRITER(varnolith::VarnolithMetadata, varnolith::metadata_writer);
