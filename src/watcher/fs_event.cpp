/*
 * Reduces notifier reports to the paths worth debouncing, and turns the loss of the watched folder
 * into an end marker on the same channel.
 */
#include "watcher/fs_event.hpp"

#include "storage/atomic_write.hpp"

namespace varnolith {

void forward_fs_event_paths(const Sender<WatchEvent>& events, const FsNotification& notification) {
    if (!notification) return;
    switch (notification->kind) {
        case FsEventKind::Create:
        case FsEventKind::Modify:
        case FsEventKind::Remove:
            break;
        case FsEventKind::FolderGone:
            events.send(WatchEnded{});
            return;
        case FsEventKind::Other:
            return;
    }
    for (const auto& path : notification->paths) {
        // Only the last path element is tested, not the folders above it.
        if (is_temporary_file_name(path.filename().native())) continue;
        events.send(path);
    }
}

}  // namespace varnolith
