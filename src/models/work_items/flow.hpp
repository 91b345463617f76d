#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/metadata.hpp"
#include "models/time.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

// An ordered sequence of items within a channel. The items name their flow and predecessor
// themselves (`FlowPosition`); the flow holds only its name and bookkeeping.
struct Flow {
    std::string id;
    std::string name;
    std::optional<std::string> description;
    std::string channel_id;
    std::uint32_t order = 0;
    Timestamp created_at;
    Timestamp updated_at;
    bool archived = false;
    std::optional<Timestamp> archived_at;
    yaml::UnknownKeys unknown_keys{};

    bool operator==(const Flow&) const = default;
};

// The document of one flow: `flows/<id>.yaml`.
struct FlowFile {
    std::optional<VarnolithMetadata> varnolith;
    Flow flow;

    bool operator==(const FlowFile&) const = default;
};

Result<Flow, yaml::ReadError> deserialize_flow(const yaml::Node& node);
// The document reader, for `read_yaml_document`.
Result<FlowFile, yaml::ReadError> deserialize_flow_file(const yaml::Node& node);

const yaml::RecordReader<Flow>& flow_record();
const yaml::RecordReader<FlowFile>& flow_file_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::Flow, varnolith::flow_record);
VARNOLITH_YAML_RECORD(varnolith::FlowFile, varnolith::flow_file_record);
