/*
 * Filters folder notifications down to the paths worth reporting and sends those on the event
 * channel.
 */
#include "commands/fs_event.hpp"

namespace varnolith {

// Both marks are required: ".a.txt.vn-tmp-1" matches, while "a.txt.vn-tmp-1" lacks the leading dot
// and is reported.
bool is_atomic_save_temp_name(std::string_view file_name) {
    return file_name.starts_with('.') && file_name.find(".vn-tmp-") != std::string_view::npos;
}

void forward_fs_event_paths(const Sender<std::filesystem::path>& events,
                            const FsNotification& notification) {
    if (!notification) return;
    switch (notification->kind) {
        case FsEventKind::Create:
        case FsEventKind::Modify:
        case FsEventKind::Remove:
            break;
        case FsEventKind::Other:
            return;
    }
    for (const auto& path : notification->paths) {
        if (is_atomic_save_temp_name(path.filename().native())) continue;
        events.send(path);
    }
}

}  // namespace varnolith
