/*
 * Starts a recursive folder watch as a pipeline of two channels. The notifier's handler sends raw
 * events into the first, and a debounce thread reads them and sends changes into the second, whose
 * receiver the returned watcher keeps. Shutdown runs the same way: destroying the notifier
 * destroys its handler and with it the only event sender, so the thread sees its input close and
 * can be joined. The change type picks the debounce function and the wording of the error lines.
 */
#include "watcher/watcher.hpp"

#include "watcher/debounce.hpp"
#include "watcher/fs_event.hpp"

#include <iostream>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace varnolith {

std::string project_file_watcher_key(const std::filesystem::path& data_folder) {
    return "file-watcher-" + data_folder.string();
}

std::string agent_tasks_watcher_key(const std::filesystem::path& tasks_folder) {
    return "agent-tasks-watcher-" + tasks_folder.string();
}

WatchThreads::WatchThreads(std::thread debounce, FolderNotifier notifier)
    : debounce_(std::move(debounce)), notifier_(std::move(notifier)) {}

// The reset must precede the join: the debounce thread ends only after its input closes, so
// joining first would wait on a channel that is still open. After a move the thread is no longer
// joinable, and the join is skipped.
WatchThreads::~WatchThreads() {
    notifier_.reset();  // releases the event channel's last sender
    if (debounce_.joinable()) debounce_.join();
}

namespace {

// One line on standard error naming the watcher, what happened and the error.
template <class Change>
void tell(std::string_view project_what, std::string_view agent_what, const StorageError& error) {
    constexpr bool project = std::is_same_v<Change, FileChange>;
    std::cerr << (project ? project_what : agent_what) << error.display() << '\n';
}

}  // namespace

template <class Change>
Result<FolderWatcher<Change>, StorageError> FolderWatcher<Change>::start(
    const std::filesystem::path& folder) {
    constexpr bool project = std::is_same_v<Change, FileChange>;
    const auto failed = [](const std::string& reason) {
        StorageError error = StorageError::watch_failed(reason);
        tell<Change>(
            "Failed to create file watcher: ", "Failed to create agent tasks watcher: ", error);
        return Unexpected{std::move(error)};
    };
    auto events = make_channel<WatchEvent>();
    auto changes = make_channel<Change>();

    // Started before the notifier, so no path waits on a thread that is not there yet.
    std::thread debounce;
    try {
        debounce = std::thread([input = debounce_input(std::move(events.receiver)),
                                sender = std::move(changes.sender)]() mutable {
            if constexpr (project) {
                debounce_project_changes(std::move(input), std::move(sender));
            } else {
                debounce_agent_task_changes(std::move(input), std::move(sender));
            }
        });
    } catch (const std::system_error& e) {
        return failed(std::string("cannot start the debounce thread: ") + e.what());
    }

    auto notifier = FolderNotifier::watch(folder, [sender = std::move(events.sender),
                                                   folder](const FsNotification& notification) {
        // The notification is tested first because `kind` can be read only when it holds an event
        // and not an error. Either way it is forwarded below.
        if (notification && notification->kind == FsEventKind::FolderGone) {
            tell<Change>(
                "File watcher stopped: ", "Agent tasks watcher stopped: ",
                StorageError::watch_failed(display_path(folder) + " was deleted or moved away"));
        }
        forward_fs_event_paths(sender, notification);
    });
    if (!notifier) {
        // The handler, and with it the event channel's only sender, is gone: the thread ends.
        debounce.join();
        return failed(notifier.error());
    }
    return FolderWatcher(std::move(changes.receiver),
                         WatchThreads(std::move(debounce), std::move(*notifier)));
}

// The header declares these two instantiations `extern`, so the code of `start` is generated here.
template class FolderWatcher<FileChange>;
template class FolderWatcher<std::filesystem::path>;

}  // namespace varnolith
