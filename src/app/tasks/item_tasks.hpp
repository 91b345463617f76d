#pragma once

// Writing one item's change off the main thread. Each task owns its copies of the record before
// and after the change and of the channel list, lays the change over the file as it is when it
// runs (`write_item_over_disk`) and answers with what it found and wrote.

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
Task save_issue_task(std::filesystem::path data_folder, Issue base, Issue issue,
                     std::vector<Channel> channels,
                     std::optional<WriteTicket> ticket = std::nullopt);
// Answers `BugSaved`.
Task save_bug_task(std::filesystem::path data_folder, Bug base, Bug bug,
                   std::vector<Channel> channels, std::optional<WriteTicket> ticket = std::nullopt);
// Answers `EpicSaved`.
Task save_epic_task(std::filesystem::path data_folder, Epic base, Epic epic,
                    std::vector<Channel> channels,
                    std::optional<WriteTicket> ticket = std::nullopt);

}  // namespace varnolith::tasks
