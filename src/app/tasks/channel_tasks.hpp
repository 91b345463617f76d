#pragma once

// The channel list and its three changes, run on the blocking pool. Each takes the project
// folder (not the data folder) and answers with one message; a body that ends abnormally answers
// "Task error: <what>".

#include <filesystem>
#include <string>

#include "app/update/update.hpp"
#include "models/project/project_lists.hpp"

namespace varnolith::tasks {

// Answers ChannelsLoaded.
Task load_channels_task(std::filesystem::path project);
// Answer ChannelSaved.
Task create_channel_task(std::filesystem::path project, Channel channel);
Task update_channel_task(std::filesystem::path project, Channel channel);
// Answers ChannelDeleted; with `delete_folder` the channel's folder and all its work go too.
Task delete_channel_task(std::filesystem::path project, std::string id, bool delete_folder);

}  // namespace varnolith::tasks
