#pragma once

// Saving one item off the main thread. Each task owns its copy of the item and of the channel
// list (the item's folder is chosen from its channel there) and answers with the saved record or
// the error text.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/state/item_write_order.hpp"
#include "app/update/update.hpp"
#include "models/project/project_lists.hpp"
#include "models/work_items/bug.hpp"
#include "models/work_items/epic.hpp"
#include "models/work_items/issue.hpp"

namespace varnolith::tasks {

// A save's place in the order of the item's writes: it writes only while its ticket is the
// item's latest.
struct WriteTicket {
    std::shared_ptr<ItemWriteOrder> order;
    ItemType kind = ItemType::Issue;
    std::uint64_t ticket = 0;
};

// Announces the save of `item_id` now, on the main thread, when it is queued.
WriteTicket queue_item_write(const std::shared_ptr<ItemWriteOrder>& order, ItemType kind,
                             std::string_view item_id);

// Answers `IssueSaved`. Without a ticket the save always writes.
Task save_issue_task(std::filesystem::path data_folder, Issue issue, std::vector<Channel> channels,
                     std::optional<WriteTicket> ticket = std::nullopt);
// Answers `BugSaved`.
Task save_bug_task(std::filesystem::path data_folder, Bug bug, std::vector<Channel> channels,
                   std::optional<WriteTicket> ticket = std::nullopt);
// Answers `EpicSaved`.
Task save_epic_task(std::filesystem::path data_folder, Epic epic, std::vector<Channel> channels,
                    std::optional<WriteTicket> ticket = std::nullopt);

}  // namespace varnolith::tasks
