#pragma once

// The sending end of a subscription stream. A stream may have at most `capacity` messages that
// the main thread has not applied yet; beyond that `send` waits, so a busy loop is not flooded.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>

namespace varnolith::runtime {

inline constexpr std::size_t stream_buffer = 100;

// Counts a stream's undelivered messages; the main thread releases one per applied message.
class StreamCredit {
public:
    explicit StreamCredit(std::size_t capacity) : capacity_(capacity) {}

    bool acquire(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        if (!freed_.wait(lock, stop, [&] { return pending_ < capacity_; })) return false;
        ++pending_;
        return true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            if (pending_ > 0) --pending_;
        }
        freed_.notify_one();
    }
    std::size_t pending() const {
        std::lock_guard lock(mutex_);
        return pending_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable_any freed_;
    std::size_t capacity_;
    std::size_t pending_ = 0;
};

template <class M>
class StreamSink {
public:
    using Deliver = std::function<void(M, std::shared_ptr<StreamCredit>)>;
    StreamSink(Deliver deliver, std::shared_ptr<StreamCredit> credit, std::stop_token stop)
        : deliver_(std::move(deliver)), credit_(std::move(credit)), stop_(std::move(stop)) {}

    // False once the subscription was stopped; the message is then dropped.
    bool send(M message) {
        if (!credit_->acquire(stop_)) return false;
        deliver_(std::move(message), credit_);
        return true;
    }
    bool stopped() const { return stop_.stop_requested(); }
    std::stop_token stop_token() const { return stop_; }

private:
    Deliver deliver_;
    std::shared_ptr<StreamCredit> credit_;
    std::stop_token stop_;
};

}  // namespace varnolith::runtime
