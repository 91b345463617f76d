/*
 * Turns bursts of file events into single delayed reports. One shared loop waits on the event
 * channel, keeps the arriving paths in a table ordered by first event, and hands the due ones from
 * its front to a callback. The two public functions differ only in that callback. Each loop owns
 * its table, so the table needs no lock.
 */
#include "watcher/debounce.hpp"

#include <memory>
#include <utility>

namespace varnolith {
namespace {

void run_debounce(DebounceInput& events, const std::function<void(std::filesystem::path)>& report) {
    PendingTable pending;
    bool ended = false;
    while (!ended || pending.size() > 0) {
        // The wait is bounded so that pending paths are checked even when nothing arrives: with a
        // 100 ms wait and a 500 ms delay, a lone path goes out roughly 500 to 600 ms after its
        // event.
        Received<WatchEvent> next = events.next_event(watch_wait_period);
        if (next.status == ReceiveStatus::Closed) return;
        if (next.status == ReceiveStatus::Value) {
            if (auto* path = std::get_if<std::filesystem::path>(&*next.value)) {
                pending.add(std::move(*path), events.now());
            } else {
                ended = true;
            }
        }

        // Checked after every arriving path as well, so a busy channel cannot delay reports.
        std::vector<std::filesystem::path> due =
            take_due_paths(pending, events.now(), watch_due_delay);
        // The due paths are a prefix of the table, so dropping that many removes exactly those
        // just copied.
        pending.drop_oldest(due.size());
        for (auto& path : due) report(std::move(path));
    }
}

}  // namespace

void PendingTable::add(std::filesystem::path path, MonotonicInstant first_event) {
    if (!index_.insert(path).second) return;
    queue_.push_back({std::move(path), first_event});
}

void PendingTable::drop_oldest(std::size_t count) {
    for (; count > 0 && !queue_.empty(); --count) {
        // The index goes first, because its key is read from the entry that pop_front destroys.
        index_.erase(queue_.front().path);
        queue_.pop_front();
    }
}

std::vector<std::filesystem::path> take_due_paths(const PendingTable& pending, MonotonicInstant now,
                                                  std::chrono::milliseconds due_delay) {
    std::vector<std::filesystem::path> due;
    for (const auto& [path, first_event] : pending.oldest_first()) {
        // With a delay of 500 ms and ages of 700, 500 and 400 ms, the first two are due.
        const auto age = now > first_event ? now - first_event : MonotonicInstant::duration{};
        // Every later entry arrived no earlier than this one.
        if (age < due_delay) break;
        due.push_back(path);
    }
    return due;
}

DebounceInput debounce_input(Receiver<WatchEvent> events) {
    // std::function needs a copyable callable; the one receiver is shared by its copies.
    auto shared = std::make_shared<Receiver<WatchEvent>>(std::move(events));
    return {[shared](std::chrono::milliseconds timeout) { return shared->receive_for(timeout); },
            [] { return std::chrono::steady_clock::now(); }};
}

void debounce_project_changes(DebounceInput events, Sender<FileChange> changes) {
    run_debounce(events, [&](std::filesystem::path path) {
        if (auto kind = classify_file_change(path)) changes.send(FileChange{std::move(*kind)});
    });
}

void debounce_agent_task_changes(DebounceInput events, Sender<std::filesystem::path> changes) {
    run_debounce(events, [&](std::filesystem::path path) { changes.send(std::move(path)); });
}

}  // namespace varnolith
