/*
 * Supplies the streams behind the two watcher subscriptions: a key made from the folder, and a
 * body that runs one watcher. Both streams share the same templates and differ only in the change
 * type and the key function. The body blocks its thread and passes each change to `deliver` in the
 * order received. The watcher is local to the body, so leaving the loop either way releases it.
 */
#include "app/subscriptions/file_watchers.hpp"

#include <condition_variable>
#include <mutex>

#include "watcher/debounce.hpp"
#include "watcher/watcher.hpp"

namespace varnolith {
namespace {

// The predicate is constantly false, so a spurious wake-up goes back to waiting and only the stop
// request ends it.
void wait_until_stopped(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait(lock, stop, [] { return false; });
}

template <class Change>
void run_watcher(const std::filesystem::path& folder, std::stop_token stop,
                 const std::function<void(Change)>& deliver) {
    auto watcher = FolderWatcher<Change>::start(folder);
    if (!watcher) {
        // Returning at once would end the stream, and as long as the folder is wanted the next
        // rebuild would start it again, only to repeat the failing start.
        wait_until_stopped(stop);
        return;
    }
    // The bounded wait is what lets a dropped subscription end this loop, and with it the watcher.
    while (!stop.stop_requested()) {
        auto next = watcher->receive_for(watch_wait_period);
        switch (next.status) {
            case ReceiveStatus::Value:
                deliver(std::move(*next.value));
                break;
            case ReceiveStatus::Timeout:
                break;
            case ReceiveStatus::Closed:
                return;  // the folder is gone: wanted again once it is back, the stream restarts
        }
    }
}

template <class Change>
WatcherStream<Change> stream_of(std::string key, std::filesystem::path folder) {
    return {std::move(key), [folder = std::move(folder)](
                                std::stop_token stop, const std::function<void(Change)>& deliver) {
                run_watcher<Change>(folder, std::move(stop), deliver);
            }};
}

}  // namespace

WatcherStream<FileChange> project_file_watcher_stream(std::filesystem::path data_folder) {
    // The key is made in a statement of its own, before the folder is moved from; inside one call
    // the path could already be emptied when the key is built.
    std::string key = project_file_watcher_key(data_folder);
    return stream_of<FileChange>(std::move(key), std::move(data_folder));
}

WatcherStream<std::filesystem::path> agent_tasks_watcher_stream(
    std::filesystem::path tasks_folder) {
    std::string key = agent_tasks_watcher_key(tasks_folder);
    return stream_of<std::filesystem::path>(std::move(key), std::move(tasks_folder));
}

}  // namespace varnolith
