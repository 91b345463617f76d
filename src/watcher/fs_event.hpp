#pragma once

// What the folder notifier reports, and the handler that feeds the event channel from it.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "base/result.hpp"
#include "watcher/channel.hpp"

namespace varnolith {

// `FolderGone`: the watched folder itself was deleted or moved away; its one path is that folder,
// and no event follows it.
enum class FsEventKind { Create, Modify, Remove, FolderGone, Other };

struct FsEvent {
    FsEventKind kind = FsEventKind::Other;
    std::vector<std::filesystem::path> paths;
};

// An event, or the text of an error the notifier met after it was set up.
using FsNotification = Result<FsEvent, std::string>;

// The last element of an event channel whose watched folder is gone.
struct WatchEnded {
    bool operator==(const WatchEnded&) const = default;
};
// One element of the event channel: a changed path, or the end of the watch.
using WatchEvent = std::variant<std::filesystem::path, WatchEnded>;

// Sends the paths of create, modify and remove events, in order, on the event channel, and
// `WatchEnded` when the folder is gone. Errors, other kinds and the temporary files of atomic
// saves (whose final rename is reported under the real name) are dropped; a path the channel
// refuses is dropped and the rest are still tried.
void forward_fs_event_paths(const Sender<WatchEvent>& events, const FsNotification& notification);

}  // namespace varnolith
