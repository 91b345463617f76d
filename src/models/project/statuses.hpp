#pragma once

// A status set: the workflow statuses items move through and the status that completes an item.
// The same record is the root of statuses.yaml, the application-wide set and a project's own set.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/metadata.hpp"
#include "models/yaml/record.hpp"

namespace varnolith {

struct Status {
    std::string id;  // what an item's workflow status holds
    std::string name;
    bool is_completed = false;
    bool show_on_board = true;
    std::uint32_t order = 0;

    bool operator==(const Status&) const = default;
};

struct StatusConfig {
    std::optional<VarnolithMetadata> varnolith;
    std::vector<Status> statuses;
    // May name no listed status, or one that is not completed; the user of the set decides.
    std::optional<std::string> default_complete_status;

    bool operator==(const StatusConfig&) const = default;
};

// The six built-in statuses, backlog to done; only done counts as completed.
std::vector<Status> default_statuses();

Result<Status, yaml::ReadError> deserialize_status(const yaml::Node& node);
// An absent `statuses` key, and an empty node, give the built-in list; an empty list stays empty.
Result<StatusConfig, yaml::ReadError> deserialize_status_config(const yaml::Node& node);

const yaml::RecordReader<Status>& status_record();
const yaml::RecordReader<StatusConfig>& status_config_record();

}  // namespace varnolith

VARNOLITH_YAML_RECORD(varnolith::Status, varnolith::status_record);
VARNOLITH_YAML_RECORD(varnolith::StatusConfig, varnolith::status_config_record);
