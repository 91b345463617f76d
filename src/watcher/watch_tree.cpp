#include "watcher/watch_tree.hpp"

#include <sys/inotify.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

namespace varnolith {
namespace {

constexpr std::uint32_t watched_events = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                                         IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
// Only the root reports its own going: every folder below is reported by its parent.
constexpr std::uint32_t root_events = watched_events | IN_DELETE_SELF | IN_MOVE_SELF;

std::string watch_error(const std::filesystem::path& folder, int error) {
    return "cannot watch " + folder.string() + ": " +
           std::error_code(error, std::generic_category()).message();
}

// The entries of one folder; a folder that cannot be listed (any more) has none.
std::vector<std::filesystem::directory_entry> list_folder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        entries.push_back(*it);
    }
    return entries;
}

bool is_folder(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    return entry.symlink_status(ec).type() == std::filesystem::file_type::directory;
}

bool is_below(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

}  // namespace

WatchTree::WatchTree(int inotify_fd, std::filesystem::path root, const Handler& handler)
    : inotify_fd_(inotify_fd), root_(std::move(root)), handler_(handler) {}

Result<void, std::string> WatchTree::watch_root() {
    // The root itself may be a symbolic link to the real folder; folders below are not followed.
    const int watch = inotify_add_watch(inotify_fd_, root_.c_str(), root_events);
    if (watch < 0) return Unexpected{watch_error(root_, errno)};
    root_watch_ = watch;
    return {};
}

Result<void, std::string> WatchTree::watch_all() {
    if (auto watched = watch_root(); !watched) return watched;
    fill(root_watch_, root_, std::nullopt);
    return {};
}

void WatchTree::add_folder(const std::filesystem::path& folder, FsEventKind found_kind) {
    add(folder, found_kind);
}

void WatchTree::add(const std::filesystem::path& folder, std::optional<FsEventKind> found_kind) {
    const int watch =
        inotify_add_watch(inotify_fd_, folder.c_str(), watched_events | IN_DONT_FOLLOW);
    if (watch < 0) {
        // Gone again, or replaced by a file, before it could be watched: nothing left to follow.
        if (errno != ENOENT && errno != ENOTDIR) handler_(Unexpected{watch_error(folder, errno)});
        return;
    }
    fill(watch, folder, found_kind);
}

void WatchTree::fill(int watch, const std::filesystem::path& folder,
                     std::optional<FsEventKind> found_kind) {
    folders_[watch] = {folder, {}};  // a folder moved within the tree keeps its watch
    std::unordered_set<std::string> names;
    for (const auto& entry : list_folder(folder)) {
        names.insert(entry.path().filename().native());
        if (found_kind) handler_(FsEvent{*found_kind, {entry.path()}});
        if (is_folder(entry)) add(entry.path(), found_kind);
    }
    folders_[watch].names = std::move(names);
}

void WatchTree::remove_below(const std::filesystem::path& folder) {
    for (auto it = folders_.begin(); it != folders_.end();) {
        if (is_below(it->second.path, folder)) {
            inotify_rm_watch(inotify_fd_, it->first);
            it = folders_.erase(it);
        } else {
            ++it;
        }
    }
}

void WatchTree::forget(int watch) { folders_.erase(watch); }

void WatchTree::entry_added(int watch, const std::string& name) {
    if (auto it = folders_.find(watch); it != folders_.end()) it->second.names.insert(name);
}

void WatchTree::entry_removed(int watch, const std::string& name) {
    if (auto it = folders_.find(watch); it != folders_.end()) it->second.names.erase(name);
}

bool WatchTree::rescan() {
    const std::unordered_map<int, Folder> before = std::exchange(folders_, {});
    // Adding a watch that exists returns it unchanged, so this also picks up missed folders.
    const bool root_left = watch_root().has_value();
    if (root_left) fill(root_watch_, root_, FsEventKind::Modify);

    std::unordered_map<std::string, const std::unordered_set<std::string>*> now;
    for (const auto& [watch, folder] : folders_) now.emplace(folder.path.native(), &folder.names);
    for (const auto& [watch, folder] : before) {
        // Not reached again: gone, or moved out of the tree, where its watch would mislead.
        if (!folders_.contains(watch)) inotify_rm_watch(inotify_fd_, watch);
        const auto current = now.find(folder.path.native());
        for (const std::string& name : folder.names) {
            if (current == now.end() || !current->second->contains(name))
                handler_(FsEvent{FsEventKind::Remove, {folder.path / name}});
        }
    }
    return root_left;
}

std::optional<std::filesystem::path> WatchTree::folder_of(int watch) const {
    const auto it = folders_.find(watch);
    if (it == folders_.end()) return std::nullopt;
    return it->second.path;
}

}  // namespace varnolith
