#pragma once

// One YAML document per flow: `<data folder>/<channel folder>/flows/<id>.yaml`. Nothing is
// written or removed through a channel or flows folder that is a symbolic link.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/flow.hpp"
#include "storage/atomic_write.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

// Reads one flow file; its header is dropped.
Result<Flow, StorageError> load_flow_file(const std::filesystem::path& file);

// By `order`, flows of equal order by name (byte-wise), otherwise kept as they were: the order a
// project opens with.
void sort_flows_as_loaded(std::vector<Flow>& flows);

// Writes the flow into the folder of the channel its `channel_id` names ("default" when none
// does), creating the flows folder. Returns the flow unchanged. With `WriteMode::CreateNew` an
// existing file of that id is never replaced ("flow already exists: FLOW-008.yaml"), so a flow
// made outside the application under the next counter value is not overwritten.
Result<Flow, StorageError> save_flow_file(const std::filesystem::path& data_folder,
                                          const Flow& flow, std::span<const Channel> channels,
                                          WriteMode mode = WriteMode::Replace);

// Removes the flow's file from the first channel folder that holds one. Returns the id.
Result<std::string, StorageError> delete_flow_file(const std::filesystem::path& data_folder,
                                                   std::string_view id);

}  // namespace varnolith
