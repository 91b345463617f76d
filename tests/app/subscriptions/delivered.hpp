#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "app/runtime/stream_sink.hpp"

namespace varnolith::test {

// Stands in for the run loop's queue: keeps what subscriptions deliver and lets the test wait.
template <class M>
class Delivered {
public:
    auto deliver() {
        return [this](M message, std::shared_ptr<runtime::StreamCredit> credit) {
            {
                std::lock_guard lock(mutex_);
                queue_.push_back(std::move(message));
            }
            if (credit) credit->release();  // taken at once, as the loop would
            arrived_.notify_all();
        };
    }

    // The next message, or none when `timeout` passes first.
    template <class Rep, class Period>
    std::optional<M> next(std::chrono::duration<Rep, Period> timeout) {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_for(lock, timeout, [&] { return !queue_.empty(); })) return std::nullopt;
        M message = std::move(queue_.front());
        queue_.pop_front();
        return message;
    }

    // Everything that arrives until `window` has passed.
    template <class Rep, class Period>
    std::vector<M> collect(std::chrono::duration<Rep, Period> window) {
        const auto until = std::chrono::steady_clock::now() + window;
        std::vector<M> messages;
        while (auto m = next(until - std::chrono::steady_clock::now()))
            messages.push_back(std::move(*m));
        return messages;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<M> queue_;
};

}  // namespace varnolith::test
