#pragma once

// A running file watcher: the folder notifier, the debounce thread and the change channel between
// them and the reader. Dropping it stops the notifier, which closes the event channel and ends the
// debounce thread within one wait; paths still pending are not reported.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "base/result.hpp"
#include "storage/storage_error.hpp"
#include "watcher/channel.hpp"
#include "watcher/file_change.hpp"
#include "watcher/folder_notifier.hpp"

namespace varnolith {

// Subscription keys; one key names one running watcher.
[[nodiscard]] std::string project_file_watcher_key(const std::filesystem::path& data_folder);
[[nodiscard]] std::string agent_tasks_watcher_key(const std::filesystem::path& tasks_folder);

// The notifier and the debounce thread of one watcher, stopped in that order.
class WatchThreads {
public:
    WatchThreads(std::thread debounce, FolderNotifier notifier);
    WatchThreads(WatchThreads&&) noexcept = default;
    WatchThreads& operator=(WatchThreads&&) = delete;
    ~WatchThreads();

private:
    std::thread debounce_;
    std::optional<FolderNotifier> notifier_;
};

// `Change` is what the reader gets: a classified `FileChange` from a project's hidden folder, or
// every changed path, unfiltered, from the agents' task folder.
template <class Change>
class FolderWatcher {
public:
    // Watches `folder` recursively. On failure the error is `WatchFailed`, and one line naming the
    // watcher and the error has gone to standard error.
    [[nodiscard]] static Result<FolderWatcher, StorageError> start(
        const std::filesystem::path& folder);

    // What a subscription stream polls: wait at most `timeout` for the next change. Closed means
    // the debounce thread has ended and nothing more will come: the watched folder was deleted
    // or moved away (one line on standard error has said so, and every change seen before it has
    // been delivered).
    Received<Change> receive_for(std::chrono::milliseconds timeout) {
        return changes_.receive_for(timeout);
    }

private:
    FolderWatcher(Receiver<Change> changes, WatchThreads threads)
        : changes_(std::move(changes)), threads_(std::move(threads)) {}

    Receiver<Change> changes_;
    WatchThreads threads_;  // destroyed first
};

using ProjectFileWatcher = FolderWatcher<FileChange>;
using AgentTasksWatcher = FolderWatcher<std::filesystem::path>;

extern template class FolderWatcher<FileChange>;
extern template class FolderWatcher<std::filesystem::path>;

}  // namespace varnolith
