#include "app/tasks/flow_tasks.hpp"

#include <optional>
#include <utility>

#include "app/message/channels.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/flow_files.hpp"
#include "storage/item_files.hpp"

namespace varnolith::tasks {
namespace {

constexpr std::string_view join_prefix = "Task error";

// Storage errors leave the task as their display text.
template <class T>
Result<T, std::string> as_text(Result<T, StorageError> result) {
    if (!result) return Unexpected{result.error().display()};
    return std::move(*result);
}

Result<void, std::string> save_work_item(const std::filesystem::path& data_folder,
                                         const std::vector<Channel>& channels,
                                         const WorkItem& item) {
    Result<void, StorageError> saved;  // an epic has no place in a flow: nothing to write
    if (const auto* issue = std::get_if<Issue>(&item))
        saved = save_issue(data_folder, *issue, channels);
    if (const auto* bug = std::get_if<Bug>(&item)) saved = save_bug(data_folder, *bug, channels);
    if (!saved) return Unexpected{saved.error().display()};
    return {};
}

}  // namespace

Task save_flow_task(std::filesystem::path data_folder, Flow flow, std::vector<Channel> channels,
                    WriteMode mode) {
    return Task::perform([data_folder = std::move(data_folder), flow = std::move(flow),
                          channels = std::move(channels), mode] {
        return Message{msg::FlowSaved{
            run_joined([&] { return as_text(save_flow_file(data_folder, flow, channels, mode)); },
                       join_prefix)}};
    });
}

Task delete_flow_task(std::filesystem::path data_folder, std::string id) {
    return Task::perform([data_folder = std::move(data_folder), id = std::move(id)] {
        return Message{msg::FlowDeleted{
            run_joined([&] { return as_text(delete_flow_file(data_folder, id)); }, join_prefix)}};
    });
}

Task save_items_task(std::filesystem::path data_folder, std::vector<Channel> channels,
                     WorkItem item, std::optional<WriteTicket> ticket) {
    return Task::perform([data_folder = std::move(data_folder), channels = std::move(channels),
                          item = std::move(item), ticket = std::move(ticket)] {
        auto saved = run_joined(
            [&] {
                if (!ticket) return save_work_item(data_folder, channels, item);
                Result<void, std::string> result;
                ticket->order->write_if_latest(
                    ticket->kind, work_item_id(item), ticket->ticket,
                    [&] { result = save_work_item(data_folder, channels, item); });
                return result;
            },
            join_prefix);
        if (saved) return Message{msg::ItemAssignedToFlow{std::nullopt}};
        return Message{msg::ItemAssignedToFlow{std::move(saved).error()}};
    });
}

}  // namespace varnolith::tasks
