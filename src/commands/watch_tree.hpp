#pragma once

// The inotify watches of one folder tree: one watch per folder, kept in step as folders come, go
// and move.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/result.hpp"
#include "commands/fs_event.hpp"

namespace varnolith {

class WatchTree {
public:
    using Handler = std::function<void(const FsNotification&)>;

    // `inotify_fd` stays owned by the caller and must outlive the tree.
    WatchTree(int inotify_fd, std::filesystem::path root, const Handler& handler);

    // Watches the root and every folder below it, reporting nothing. Only the root must succeed.
    [[nodiscard]] Result<void, std::string> watch_all();

    // A folder that appeared: watched first and listed second, so an entry created in between is
    // seen at least once. Entries found by the listing are reported as `found_kind`.
    void add_folder(const std::filesystem::path& folder, FsEventKind found_kind);
    // A folder that moved away: its watches and those below it would report stale paths.
    void remove_below(const std::filesystem::path& folder);
    // The kernel dropped this watch (its folder is gone).
    void forget(int watch);
    // After a queue overflow: every entry of the tree is reported, nothing is known to be current.
    void rescan();

    [[nodiscard]] std::optional<std::filesystem::path> folder_of(int watch) const;

private:
    void add(const std::filesystem::path& folder, std::optional<FsEventKind> found_kind);

    int inotify_fd_;
    std::filesystem::path root_;
    const Handler& handler_;
    std::unordered_map<int, std::filesystem::path> folders_;
};

}  // namespace varnolith
