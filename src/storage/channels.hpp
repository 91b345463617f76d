#pragma once

// channels.yaml and the channel folders it names. Every function takes the project folder (not
// the data folder) and reports failures as the texts the user reads.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "models/project/project_lists.hpp"

namespace varnolith {

using ChannelsResult = Result<std::vector<Channel>, std::string>;
using ChannelChange = Result<void, std::string>;

// The channels in file order; none when channels.yaml is missing. A channel without an alias gets
// the slug of its name, and the repaired list is saved at once.
ChannelsResult load_channels(const std::filesystem::path& project);
// Replaces channels.yaml with a fresh header and `channels`. The data folder must exist.
ChannelChange save_channels(const std::filesystem::path& project,
                            const std::vector<Channel>& channels);

// Appends the channel and makes its folder; its id and alias must be new.
ChannelChange create_channel_blocking(const std::filesystem::path& project, const Channel& channel);
// Replaces the channel of the same id whole; its folder stays as it is.
ChannelChange update_channel_blocking(const std::filesystem::path& project, const Channel& channel);
// Removes the channel and renumbers the rest; with `delete_folder`, its folder and all the work in
// it go first. Only a real folder directly inside the data folder is ever removed.
ChannelChange delete_channel_blocking(const std::filesystem::path& project, std::string_view id,
                                      bool delete_folder);

}  // namespace varnolith
