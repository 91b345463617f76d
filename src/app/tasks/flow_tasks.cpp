/*
 * Saves and deletes flow files on a worker and answers with the storage result, its error already
 * turned into display text. Each task owns its inputs, so later edits to the flow or the channel
 * list do not reach a save that is already queued.
 */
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
    // Converting inside the body gives storage errors and abnormal ends the same text type, so one
    // message field can carry either.
    if (!result) return Unexpected{result.error().display()};
    return std::move(*result);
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

// The ID is enough here, with no channel list, because storage looks through the channel folders
// for the file.
Task delete_flow_task(std::filesystem::path data_folder, std::string id) {
    return Task::perform([data_folder = std::move(data_folder), id = std::move(id)] {
        return Message{msg::FlowDeleted{
            run_joined([&] { return as_text(delete_flow_file(data_folder, id)); }, join_prefix)}};
    });
}

}  // namespace varnolith::tasks
