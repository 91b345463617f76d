#pragma once

// The debounce threads of the watchers: a path is reported once it has been pending for the due
// delay, however many events it raised meanwhile.

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <unordered_set>
#include <vector>

#include "watcher/channel.hpp"
#include "watcher/file_change.hpp"
#include "watcher/fs_event.hpp"

namespace varnolith {

using MonotonicInstant = std::chrono::steady_clock::time_point;
using MonotonicClock = std::function<MonotonicInstant()>;

// Longest wait for the next path (and, in the stream, for the next change).
inline constexpr std::chrono::milliseconds watch_wait_period{100};
// A path is due once its first pending event is at least this old.
inline constexpr std::chrono::milliseconds watch_due_delay{500};

struct PathHash {
    std::size_t operator()(const std::filesystem::path& p) const noexcept {
        return std::filesystem::hash_value(p);
    }
};

// The pending paths in the order of their first event since they were last reported, with an
// index, so that an arriving path costs one lookup however many are pending. The instants are
// taken from one monotonic clock, so they never decrease along the table.
class PendingTable {
public:
    struct Entry {
        std::filesystem::path path;
        MonotonicInstant first_event;
    };

    // A path already pending keeps its place and its instant.
    void add(std::filesystem::path path, MonotonicInstant first_event);
    // Takes the `count` oldest entries out.
    void drop_oldest(std::size_t count);

    [[nodiscard]] const std::deque<Entry>& oldest_first() const { return queue_; }
    [[nodiscard]] std::size_t size() const { return queue_.size(); }

private:
    std::deque<Entry> queue_;
    std::unordered_set<std::filesystem::path, PathHash> index_;
};

// Copies of the paths due at `now`, oldest first; the table is left unchanged. An entry later
// than `now` counts as not yet aged. Only the due entries and the first one not due are looked at.
[[nodiscard]] std::vector<std::filesystem::path> take_due_paths(
    const PendingTable& pending, MonotonicInstant now, std::chrono::milliseconds due_delay);

// Where a debounce thread gets its paths and its time. Tests script both, so nothing sleeps.
struct DebounceInput {
    std::function<Received<WatchEvent>(std::chrono::milliseconds)> next_event;
    MonotonicClock now;
};

// The event channel's receiving end, waited on in real time on the steady clock.
[[nodiscard]] DebounceInput debounce_input(Receiver<WatchEvent> events);

// Both return when the event channel closes (the watcher is dropped); paths still pending then
// are never reported. After `WatchEnded` they return once every pending path has been reported,
// on time as ever. A change the receiving side no longer takes is dropped and the loop goes on.
void debounce_project_changes(DebounceInput events, Sender<FileChange> changes);
void debounce_agent_task_changes(DebounceInput events, Sender<std::filesystem::path> changes);

}  // namespace varnolith
