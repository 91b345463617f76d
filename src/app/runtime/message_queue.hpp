#pragma once

// Messages from worker threads, streams and timers on their way to the main thread. The wake
// callback runs when the queue goes from empty to non-empty, so the event loop is woken once per
// batch, not once per message. Once `set_wake` has returned, the callback it replaced is neither
// running nor called again: a job left running past the end may still push, but no longer wakes
// a loop that is gone.

#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace varnolith::runtime {

template <class T>
class MessageQueue {
public:
    explicit MessageQueue(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

    // The callback must not call back into the queue.
    void set_wake(std::function<void()> wake) {
        std::lock_guard lock(wake_mutex_);
        wake_ = std::move(wake);
    }

    void push(T item) {
        bool first;
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
            first = items_.size() == 1;
        }
        if (!first) return;
        std::lock_guard lock(wake_mutex_);
        if (wake_) wake_();
    }

    // Everything queued so far, in arrival order.
    std::vector<T> drain() {
        std::lock_guard lock(mutex_);
        std::vector<T> out(std::make_move_iterator(items_.begin()),
                           std::make_move_iterator(items_.end()));
        items_.clear();
        return out;
    }

    bool empty() const {
        std::lock_guard lock(mutex_);
        return items_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
    std::mutex wake_mutex_;  // held while the callback runs
    std::function<void()> wake_;
};

}  // namespace varnolith::runtime
