/*
 * Wraps the channel storage calls as tasks that own their copies of the project path and the
 * channel or ID. Loading passes its whole result on, while the three changes reduce theirs to an
 * optional error text, where none means success. An abnormal end takes the same route as a
 * returned error.
 */
#include "app/tasks/channel_tasks.hpp"

#include <optional>
#include <utility>

#include "app/message/channels.hpp"
#include "app/tasks/task_support.hpp"
#include "storage/channels.hpp"

namespace varnolith::tasks {
namespace {

constexpr std::string_view join_prefix = "Task error";

// Success becomes none and a failure becomes its text. The parameter is taken by value so that the
// text can be moved out.
std::optional<std::string> error_of(ChannelChange change) {
    if (change) return std::nullopt;
    return std::move(change).error();
}

}  // namespace

Task load_channels_task(std::filesystem::path project) {
    return Task::blocking([project = std::move(project)] {
        return Message{
            msg::ChannelsLoaded{run_joined([&] { return load_channels(project); }, join_prefix)}};
    });
}

Task create_channel_task(std::filesystem::path project, Channel channel) {
    return Task::blocking([project = std::move(project), channel = std::move(channel)] {
        return Message{msg::ChannelSaved{error_of(
            run_joined([&] { return create_channel_blocking(project, channel); }, join_prefix))}};
    });
}

// Answers with the same message type as a create, and the message does not say which of the two
// ran.
Task update_channel_task(std::filesystem::path project, Channel channel) {
    return Task::blocking([project = std::move(project), channel = std::move(channel)] {
        return Message{msg::ChannelSaved{error_of(
            run_joined([&] { return update_channel_blocking(project, channel); }, join_prefix))}};
    });
}

Task delete_channel_task(std::filesystem::path project, std::string id, bool delete_folder) {
    return Task::blocking([project = std::move(project), id = std::move(id), delete_folder] {
        return Message{msg::ChannelDeleted{error_of(run_joined(
            [&] { return delete_channel_blocking(project, id, delete_folder); }, join_prefix))}};
    });
}

}  // namespace varnolith::tasks
