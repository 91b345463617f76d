#pragma once

// A recursive folder watch on inotify, with its own event thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/result.hpp"
#include "watcher/fs_event.hpp"

namespace varnolith {

class FolderNotifier {
public:
    using Handler = std::function<void(const FsNotification&)>;

    // Watches `folder` and every folder below it, including folders that appear later, and calls
    // `handler` on the event thread for each change. When `folder` itself is deleted or moved
    // away, the last call is a `FolderGone` event and the watch ends. The error text says why
    // the folder cannot be watched (missing, not a folder, no inotify).
    [[nodiscard]] static Result<FolderNotifier, std::string> watch(
        const std::filesystem::path& folder, Handler handler);

    FolderNotifier(FolderNotifier&&) noexcept;
    FolderNotifier& operator=(FolderNotifier&&) noexcept;
    // Wakes the event thread, joins it, then releases the handler.
    ~FolderNotifier();

private:
    struct Impl;
    explicit FolderNotifier(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace varnolith
