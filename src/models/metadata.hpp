#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/yaml/record.hpp"

namespace varnolith {

// The header under the key `varnolith` of the per-project documents.
struct VarnolithMetadata {
    std::uint32_t format_version = 1;
    std::string generator;
    // None when the document says null: no address. Absent in the text: the built-in address.
    std::optional<std::string> project_url;

    bool operator==(const VarnolithMetadata&) const = default;
};

// The address that stands where a header names none. Not the address of any real product.
inline constexpr std::string_view builtin_project_url = "https://varnolith.invalid";

std::string default_generator();
std::string default_project_url();
VarnolithMetadata default_metadata_header();

Result<VarnolithMetadata, yaml::ReadError> visit_metadata_header(const yaml::Node& node);
const yaml::RecordReader<VarnolithMetadata>& metadata_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::VarnolithMetadata, varnolith::metadata_record);
