#pragma once

// What the folder notifier reports, and the handler that feeds the event channel from it.

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "commands/channel.hpp"

namespace varnolith {

enum class FsEventKind { Create, Modify, Remove, Other };

struct FsEvent {
    FsEventKind kind = FsEventKind::Other;
    std::vector<std::filesystem::path> paths;
};

// An event, or the text of an error the notifier met after it was set up.
using FsNotification = Result<FsEvent, std::string>;

// Sends the paths of create, modify and remove events, in order, on the event channel. Errors,
// other kinds and the temporary files of atomic saves (whose final rename is reported under the
// real name) are dropped; a path the channel refuses is dropped
// and the rest are still tried.
void forward_fs_event_paths(const Sender<std::filesystem::path>& events,
                            const FsNotification& notification);

}  // namespace varnolith
