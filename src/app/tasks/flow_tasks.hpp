#pragma once

// Flow files, and the save of an item placed into a flow. The file work of one flow or one item
// runs on the worker that runs the task; the answer carries the storage error's display text.

#include <filesystem>
#include <string>
#include <vector>

#include "app/state/work_item.hpp"
#include "app/tasks/item_tasks.hpp"
#include "app/update/update.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/flow.hpp"
#include "storage/atomic_write.hpp"

namespace varnolith::tasks {

// Writes `<data folder>/<channel folder>/flows/<id>.yaml`; answers FlowSaved with the flow.
// `WriteMode::CreateNew` refuses to replace an existing file of that id.
Task save_flow_task(std::filesystem::path data_folder, Flow flow, std::vector<Channel> channels,
                    WriteMode mode = WriteMode::Replace);
// Removes the flow's file from the first channel folder holding one; answers FlowDeleted.
Task delete_flow_task(std::filesystem::path data_folder, std::string id);

}  // namespace varnolith::tasks
