#pragma once

// The debounce threads of the watchers: a path is reported once it has been pending for the due
// delay, however many events it raised meanwhile.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <vector>

#include "commands/channel.hpp"
#include "commands/file_change.hpp"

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
// Each pending path with the instant of its first event since it was last reported.
using PendingTable = std::unordered_map<std::filesystem::path, MonotonicInstant, PathHash>;

// Copies of the paths due at `now`, in the table's order; the table is left unchanged. An entry
// later than `now` counts as not yet aged.
[[nodiscard]] std::vector<std::filesystem::path> take_due_paths(
    const PendingTable& pending, MonotonicInstant now, std::chrono::milliseconds due_delay);

// Where a debounce thread gets its paths and its time. Tests script both, so nothing sleeps.
struct DebounceInput {
    std::function<Received<std::filesystem::path>(std::chrono::milliseconds)> next_path;
    MonotonicClock now;
};

// The event channel's receiving end, waited on in real time on the steady clock.
[[nodiscard]] DebounceInput debounce_input(Receiver<std::filesystem::path> events);

// Both return when the event channel closes; paths still pending then are never reported.
// A change the receiving side no longer takes is dropped and the loop goes on.
void debounce_project_changes(DebounceInput events, Sender<FileChange> changes);
void debounce_agent_task_changes(DebounceInput events, Sender<std::filesystem::path> changes);

}  // namespace varnolith
