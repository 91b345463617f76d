#pragma once

// The inotify watches of one folder tree: one watch per folder, kept in step as folders come, go
// and move.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/result.hpp"
#include "watcher/fs_event.hpp"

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
    // What the events say about the names in a watched folder, kept for `rescan`.
    void entry_added(int watch, const std::string& name);
    void entry_removed(int watch, const std::string& name);
    // After a queue overflow nothing is known to be current: every entry of the tree is reported,
    // and so is every name known before that is gone now. False when the root itself is gone.
    [[nodiscard]] bool rescan();

    [[nodiscard]] std::optional<std::filesystem::path> folder_of(int watch) const;
    [[nodiscard]] bool is_root(int watch) const { return watch == root_watch_; }

private:
    struct Folder {
        std::filesystem::path path;
        std::unordered_set<std::string> names;
    };

    [[nodiscard]] Result<void, std::string> watch_root();
    void add(const std::filesystem::path& folder, std::optional<FsEventKind> found_kind);
    // Lists a watched folder: keeps its names, reports them as `found_kind` and adds its folders.
    void fill(int watch, const std::filesystem::path& folder,
              std::optional<FsEventKind> found_kind);

    int inotify_fd_;
    std::filesystem::path root_;
    const Handler& handler_;
    int root_watch_ = -1;
    std::unordered_map<int, Folder> folders_;
};

}  // namespace varnolith
