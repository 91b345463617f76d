/*
 * Runs a folder watch as a pipeline: the notifier's handler sends changed paths into one channel,
 * a thread debounces them into a second one, and the returned Watcher holds the receiving end. The
 * thread ends when its input loses its last sender, so shutdown has to begin at the notifier. One
 * template serves project files and agent tasks, told apart by the change type.
 */
#include "commands/watcher.hpp"

#include <iostream>
#include <type_traits>
#include <utility>

#include "commands/debounce.hpp"
#include "commands/fs_event.hpp"

namespace varnolith {
std::string project_file_watcher_key(const std::filesystem::path& data_folder) {
    return "file-watcher-" + data_folder.string();
}

std::string agent_tasks_watcher_key(const std::filesystem::path& tasks_folder) {
    return "agent-tasks-watcher-" + tasks_folder.string();
}

WatchThreads::WatchThreads(std::thread debounce, FolderNotifier notifier)
    : debounce_(std::move(debounce)), notifier_(std::move(notifier)) {}

// Joining before the reset would wait forever, because the debounce loop runs until the sender
// held by the notifier's handler is gone. The check skips an empty thread handle, on which join
// would throw.
WatchThreads::~WatchThreads() {
    notifier_.reset();  // releases the event channel's last sender
    if (debounce_.joinable()) debounce_.join();
}

template <class Change>
Result<Watcher<Change>, StorageError> Watcher<Change>::start(const std::filesystem::path& folder) {
    constexpr bool project = std::is_same_v<Change, FileChange>;
    auto events = make_channel<std::filesystem::path>();
    auto changes = make_channel<Change>();

    // Started before the notifier, so no path waits on a thread that is not there yet.
    std::thread debounce([input = debounce_input(std::move(events.receiver)),
                          sender = std::move(changes.sender)]() mutable {
        // Only the matching branch is instantiated, since the sender carries a Change and fits
        // just one of the two functions.
        if constexpr (project) {
            debounce_project_changes(std::move(input), std::move(sender));
        } else {
            debounce_agent_task_changes(std::move(input), std::move(sender));
        }
    });

    auto notifier = FolderNotifier::watch(
        folder, [sender = std::move(events.sender)](const FsNotification& notification) {
            forward_fs_event_paths(sender, notification);
        });
    if (!notifier) {
        // The handler, and with it the event channel's only sender, is gone: the thread ends.
        debounce.join();
        StorageError error = StorageError::watch_failed(notifier.error());
        std::cerr << (project ? "Failed to create file watcher: "
                              : "Failed to create agent tasks watcher: ")
                  << error.display() << '\n';
        return Unexpected{std::move(error)};
    }
    return Watcher(std::move(changes.receiver),
                   WatchThreads(std::move(debounce), std::move(*notifier)));
}

// start is defined in this source file, so each supported change type must be instantiated here or
// its callers will not link.
template class Watcher<FileChange>;
template class Watcher<std::filesystem::path>;

}  // namespace varnolith
