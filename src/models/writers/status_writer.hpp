#pragma once

#include "models/metadata_writer.hpp"
#include "models/project/statuses.hpp"
#include "models/yaml/write.hpp"

namespace varnolith {

const yaml::RecordWriter<Status>& status_writer();
// `varnolith` when present, `statuses` always, `default_complete_status` when present. The same
// mapping is statuses.yaml, a project's own set and the application-wide set.
const yaml::RecordWriter<StatusConfig>& status_config_writer();

void serialize_status_config(yaml::Emitter& e, const StatusConfig& config);
yaml::YamlText status_config_to_yaml(const StatusConfig& config);

}  // namespace varnolith

VARNOLITH_YAML_WRITER(varnolith::Status, varnolith::status_writer);
VARNOLITH_YAML_WRITER(varnolith::StatusConfig, varnolith::status_config_writer);
