#pragma once

// The two file-watcher subscriptions. Each names its watcher by the watched folder, so a new
// folder (another project opened) stops the old watcher and starts a new one. The watcher starts
// when the runtime first runs the stream and is released, with its threads, when the
// subscription is dropped. Generic over the message: the caller says how a change becomes one.
// While the loop is slow, up to `runtime::stream_buffer` (100) messages wait for it; then the
// stream waits too, and the watcher's unbounded channel holds the rest.

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>

#include "app/runtime/subscription.hpp"
#include "watcher/file_change.hpp"

// watcher/watcher.hpp stays out: its `Watcher` template shares its name with the item record.

namespace varnolith {

// The watcher's side of a subscription: its key, and a body that watches until stopped and hands
// each change to a callback. After a failed start (already reported on standard error) the body
// waits idle for the stop and never retries. When the watched folder is deleted or moved away
// (said once on standard error), the body returns after the last change, so that the
// subscription, asked for again once the folder is back, starts a new watcher.
template <class Change>
struct WatcherStream {
    std::string key;
    std::function<void(std::stop_token, const std::function<void(Change)>&)> run;
};

WatcherStream<FileChange> project_file_watcher_stream(std::filesystem::path data_folder);
WatcherStream<std::filesystem::path> agent_tasks_watcher_stream(std::filesystem::path tasks_folder);

template <class M, class Change, class ToMessage>
runtime::Subscription<M> watcher_subscription(WatcherStream<Change> stream, ToMessage to_message) {
    return runtime::Subscription<M>::run(
        std::move(stream.key), [run = std::move(stream.run),
                                to_message = std::move(to_message)](runtime::StreamSink<M>& sink) {
            run(sink.stop_token(), [&](Change change) {
                sink.send(to_message(std::move(change)));  // dropped once stopped
            });
        });
}

// One message per debounced change of a project's hidden folder.
template <class ToMessage, class M = std::invoke_result_t<ToMessage, FileChange>>
runtime::Subscription<M> project_file_watcher(std::filesystem::path data_folder,
                                              ToMessage to_message) {
    return watcher_subscription<M>(project_file_watcher_stream(std::move(data_folder)),
                                   std::move(to_message));
}

// One message per changed path under the agents' task folder, unfiltered.
template <class ToMessage, class M = std::invoke_result_t<ToMessage, std::filesystem::path>>
runtime::Subscription<M> agent_tasks_watcher(std::filesystem::path tasks_folder,
                                             ToMessage to_message) {
    return watcher_subscription<M>(agent_tasks_watcher_stream(std::move(tasks_folder)),
                                   std::move(to_message));
}

}  // namespace varnolith
