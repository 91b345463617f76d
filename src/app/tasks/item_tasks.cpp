#include "app/tasks/item_tasks.hpp"

#include <string>
#include <utility>

#include "app/message/items.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/item_files.hpp"

namespace varnolith::tasks {
namespace {

// One shape for the three kinds: run the storage save, answer with the record or the error text.
template <class Saved, class Item, class Save>
Task save_task(std::filesystem::path data_folder, Item item, std::vector<Channel> channels,
               std::optional<WriteTicket> ticket, Save save) {
    return Task::perform([data_folder = std::move(data_folder), item = std::move(item),
                          channels = std::move(channels), ticket = std::move(ticket),
                          save]() mutable {
        bool written = true;
        auto result = run_joined(
            [&]() -> Result<Item, std::string> {
                Result<void, StorageError> saved;
                auto write = [&] { saved = save(data_folder, item, channels); };
                if (ticket)
                    written = ticket->order->write_if_latest(ticket->kind, item.id, ticket->ticket,
                                                             write);
                else
                    write();
                if (!saved) return Unexpected{saved.error().display()};
                return std::move(item);
            },
            "Task error");
        return Message{Saved{std::move(result), written}};
    });
}

}  // namespace

WriteTicket queue_item_write(const std::shared_ptr<ItemWriteOrder>& order, ItemType kind,
                             std::string_view item_id) {
    return WriteTicket{order, kind, order->announce(kind, item_id)};
}

Task save_issue_task(std::filesystem::path data_folder, Issue issue, std::vector<Channel> channels,
                     std::optional<WriteTicket> ticket) {
    return save_task<msg::IssueSaved>(std::move(data_folder), std::move(issue), std::move(channels),
                                      std::move(ticket), save_issue);
}

Task save_bug_task(std::filesystem::path data_folder, Bug bug, std::vector<Channel> channels,
                   std::optional<WriteTicket> ticket) {
    return save_task<msg::BugSaved>(std::move(data_folder), std::move(bug), std::move(channels),
                                    std::move(ticket), save_bug);
}

Task save_epic_task(std::filesystem::path data_folder, Epic epic, std::vector<Channel> channels,
                    std::optional<WriteTicket> ticket) {
    return save_task<msg::EpicSaved>(std::move(data_folder), std::move(epic), std::move(channels),
                                     std::move(ticket), save_epic);
}

}  // namespace varnolith::tasks
