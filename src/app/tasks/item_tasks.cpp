/*
 * Writes an issue, bug or epic by laying the change from base to item over the file on disk. The
 * three kinds share save_task and differ only in item and message type. To keep several saves of
 * one item in order, the caller first takes a ticket from queue_item_write and passes it along;
 * the shared ItemWriteOrder then decides on the worker whether the write still runs.
 */
#include "app/tasks/item_tasks.hpp"

#include <string>
#include <utility>

#include "app/message/items.hpp"
#include "app/state/item_write.hpp"
#include "app/tasks/task_support.hpp"

namespace varnolith::tasks {
namespace {

// One shape for the three kinds: write over the file as it is now, answer with what was found.
template <class Saved, class Item>
Task save_task(std::filesystem::path data_folder, Item base, Item item,
               std::vector<Channel> channels, std::optional<WriteTicket> ticket) {
    return Task::perform([data_folder = std::move(data_folder), base = std::move(base),
                          item = std::move(item), channels = std::move(channels),
                          ticket = std::move(ticket)]() mutable {
        // Stays true for a save without a ticket. With one it becomes false when the write was
        // skipped as overtaken.
        bool written = true;
        // Starts out as a failure, which remains if the write is skipped or throws. The receiver
        // therefore has to look at the written flag to tell a skipped save from a failed one.
        ItemWrite<Item> write{ItemWriteOutcome::Failed, item, {}, "Task error"};
        auto run = [&] { write = write_item_over_disk(data_folder, channels, base, item); };
        auto ran = run_joined(
            [&]() -> Result<bool, std::string> {
                // If tickets 1 and 2 are announced for an item before the first save runs, the
                // save with ticket 1 leaves the file alone and only ticket 2 writes.
                if (ticket)
                    written =
                        ticket->order->write_if_latest(ticket->kind, item.id, ticket->ticket, run);
                else
                    run();
                // The value itself is not used; what counts is whether run_joined gives back an
                // error.
                return true;
            },
            "Task error");
        if (!ran) write.error = ran.error();
        return Message{Saved{std::move(write), std::move(item), written}};
    });
}

}  // namespace

WriteTicket queue_item_write(const std::shared_ptr<ItemWriteOrder>& order, ItemType kind,
                             std::string_view item_id) {
    // The ticket is drawn at the moment of the call, so tickets follow the order in which saves
    // were queued and not the order in which workers start them.
    return WriteTicket{order, kind, order->announce(kind, item_id)};
}

Task save_issue_task(std::filesystem::path data_folder, Issue base, Issue issue,
                     std::vector<Channel> channels, std::optional<WriteTicket> ticket) {
    return save_task<msg::IssueSaved>(std::move(data_folder), std::move(base), std::move(issue),
                                      std::move(channels), std::move(ticket));
}

Task save_bug_task(std::filesystem::path data_folder, Bug base, Bug bug,
                   std::vector<Channel> channels, std::optional<WriteTicket> ticket) {
    return save_task<msg::BugSaved>(std::move(data_folder), std::move(base), std::move(bug),
                                    std::move(channels), std::move(ticket));
}

Task save_epic_task(std::filesystem::path data_folder, Epic base, Epic epic,
                    std::vector<Channel> channels, std::optional<WriteTicket> ticket) {
    return save_task<msg::EpicSaved>(std::move(data_folder), std::move(base), std::move(epic),
                                     std::move(channels), std::move(ticket));
}

}  // namespace varnolith::tasks
