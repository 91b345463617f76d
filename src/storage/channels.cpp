/*
 * Keeps channels.yaml and the channel folders in step. Each change loads the whole list, edits it
 * in memory and writes the whole list back through save_channels, so nothing is held between
 * calls. load_channels can itself write, when it has to fill in a missing alias. Folder work comes
 * before the list is saved, so a folder step that fails leaves the stored list as it was.
 * StorageError values from the lower calls are turned into user texts here.
 */
#include "storage/channels.hpp"

#include <algorithm>

#include "models/metadata.hpp"
#include "models/writers/list_writers.hpp"
#include "storage/beneath.hpp"
#include "storage/channel_form.hpp"
#include "storage/document_files.hpp"
#include "storage/layout.hpp"
#include "storage/paths.hpp"

namespace varnolith {
namespace {

std::filesystem::path channels_file(const std::filesystem::path& project) {
    return data_folder(project) / "channels.yaml";
}

// An error while looking counts as absent, so load_channels then answers with an empty list and
// not with a failure.
bool exists_quietly(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !ec;
}

// Gives the first match, or the end of the list. The iterator points into the caller's vector and
// is good only until that vector changes.
std::vector<Channel>::const_iterator find_by_id(const std::vector<Channel>& channels,
                                                std::string_view id) {
    return std::find_if(channels.begin(), channels.end(),
                        [&](const Channel& c) { return c.id == id; });
}

std::string not_found(std::string_view id) {
    return "Channel with ID '" + std::string(id) + "' not found";
}

// The folder is removed only when it is a real folder whose parent is the data folder itself, so
// a symbolic link or a document file in its place never leads the removal elsewhere.
Result<void, StorageError> check_direct_child_folder(const std::filesystem::path& data,
                                                     const std::filesystem::path& folder) {
    std::error_code ec;
    // Looks at the entry itself without following it, so a symbolic link is seen as a link and
    // fails the is_directory test below.
    const auto status = std::filesystem::symlink_status(folder, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    // Both sides are resolved because the project may be reached through a link. With /a/data
    // leading to /b/data, the folder /a/data/web resolves to /b/data/web, whose parent equals the
    // resolved data folder; the unresolved spelling would not match.
    const auto resolved = std::filesystem::canonical(folder, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    const auto resolved_data = std::filesystem::canonical(data, ec);
    if (ec) return Unexpected{StorageError::io(ec)};
    if (std::filesystem::is_directory(status) && resolved.parent_path() == resolved_data) return {};
    return Unexpected{
        StorageError::invalid_structure("Channel folder " + display_path(folder) +
                                        " is not a folder directly inside the data folder")};
}

Result<void, StorageError> remove_channel_folder(const std::filesystem::path& project,
                                                 std::string_view alias) {
    // Must come before the join below: an absolute alias would replace the data folder in the
    // joined path altogether.
    if (auto ok = check_plain_component(alias, "Channel folder"); !ok) return ok;
    const std::filesystem::path data = data_folder(project);
    const std::filesystem::path folder = data / alias;
    std::error_code ec;
    // A folder that is already gone is no failure, so a delete can be repeated. A dangling link
    // still counts as present and goes on to the check.
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, ec))) return {};
    if (auto ok = check_direct_child_folder(data, folder); !ok) return ok;
    return remove_tree_beneath(data, alias);
}

}  // namespace

ChannelsResult load_channels(const std::filesystem::path& project) {
    const std::filesystem::path file = channels_file(project);
    if (!exists_quietly(file)) return std::vector<Channel>{};
    auto loaded = load_document(file, deserialize_channels_file);
    if (!loaded) return Unexpected{"Failed to load channels: " + loaded.error().display()};
    std::vector<Channel> channels = std::move(loaded->channels);
    bool repaired = false;
    // A channel named "Web App" without an alias gets "web-app". Aliases already set are left
    // alone, even if the name has changed since.
    for (Channel& channel : channels) {
        if (!channel.alias.empty()) continue;
        channel.alias = slugify_channel_name(channel.name);
        repaired = true;
    }
    // Written only when an alias was filled in. If that save fails the whole load fails, although
    // the list itself was read.
    if (repaired) {
        if (auto saved = save_channels(project, channels); !saved)
            return Unexpected{std::move(saved).error()};
    }
    return channels;
}

ChannelChange save_channels(const std::filesystem::path& project,
                            const std::vector<Channel>& channels) {
    const ChannelsFile document{.varnolith = default_metadata_header(), .channels = channels};
    auto text = channels_file_to_yaml(document);
    if (!text) return Unexpected{"Failed to serialise channels: " + text.error().message};
    if (auto written = write_file_beneath(data_folder(project), "channels.yaml", *text,
                                          WriteMode::Replace, MissingFolders::Fail);
        !written)
        return Unexpected{"Failed to write channels: " + written.error().text};
    return {};
}

ChannelChange create_channel_blocking(const std::filesystem::path& project,
                                      const Channel& channel) {
    auto channels = load_channels(project);
    if (!channels) return Unexpected{std::move(channels).error()};
    // Both the id and the alias are compared before anything on disk is touched, so a refused
    // channel leaves no folder behind.
    if (find_by_id(*channels, channel.id) != channels->end())
        return Unexpected{"Channel with ID '" + channel.id + "' already exists"};
    const bool alias_taken = std::any_of(channels->begin(), channels->end(), [&](const Channel& c) {
        return c.alias == channel.alias;
    });
    if (alias_taken) return Unexpected{"Channel with alias '" + channel.alias + "' already exists"};
    // Made before the list is saved: if it fails, the list does not name a channel without a
    // folder.
    if (auto made = create_channel_folders(data_folder(project), channel.alias); !made)
        return Unexpected{"Failed to create channel directory: " + made.error().display()};
    channels->push_back(channel);
    return save_channels(project, *channels);
}

ChannelChange update_channel_blocking(const std::filesystem::path& project,
                                      const Channel& channel) {
    auto channels = load_channels(project);
    if (!channels) return Unexpected{std::move(channels).error()};
    // The entry is replaced at its own position, so an update does not reorder the list.
    const auto found = find_by_id(*channels, channel.id);
    if (found == channels->end()) return Unexpected{not_found(channel.id)};
    (*channels)[static_cast<std::size_t>(found - channels->begin())] = channel;
    return save_channels(project, *channels);
}

ChannelChange delete_channel_blocking(const std::filesystem::path& project, std::string_view id,
                                      bool delete_folder) {
    auto channels = load_channels(project);
    if (!channels) return Unexpected{std::move(channels).error()};
    // Looked up first, so that an unknown id fails before any folder is removed.
    const auto found = find_by_id(*channels, id);
    if (found == channels->end()) return Unexpected{not_found(id)};
    const std::string alias = found->alias;
    if (delete_folder) {
        // The entry stays listed when the removal fails, so the delete can be tried again. If only
        // the later save fails, a second try finds no folder and carries on.
        if (auto removed = remove_channel_folder(project, alias); !removed)
            return Unexpected{"Failed to delete channel directory: " + removed.error().display()};
    }
    // This invalidates `found`, which is not used after this point.
    std::erase_if(*channels, [&](const Channel& c) { return c.id == id; });
    std::uint32_t order = 0;
    // Closes the gap by position in the list: removing the second of 0, 1, 2 leaves 0, 1.
    for (Channel& channel : *channels) channel.order = order++;
    return save_channels(project, *channels);
}

}  // namespace varnolith
