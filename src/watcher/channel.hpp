#pragma once

// An unbounded many-to-one channel between threads. It closes when the last sending end is gone;
// sending fails once the receiving end is gone, so neither side can block on a vanished partner.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace varnolith {

enum class ReceiveStatus { Value, Timeout, Closed };

// What one wait on a channel gave: a value, nothing within the time, or the end of the channel.
template <class T>
struct Received {
    ReceiveStatus status = ReceiveStatus::Timeout;
    std::optional<T> value;  // set exactly when status is Value

    static Received of(T v) { return {ReceiveStatus::Value, std::move(v)}; }
    static Received timeout() { return {ReceiveStatus::Timeout, std::nullopt}; }
    static Received closed() { return {ReceiveStatus::Closed, std::nullopt}; }
};

namespace channel_detail {
template <class T>
struct State {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<T> queue;
    std::size_t senders = 1;
    bool receiver_alive = true;
};
}  // namespace channel_detail

template <class T>
class Sender {
public:
    explicit Sender(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {}
    Sender(const Sender& other) : state_(other.state_) {
        if (state_) {
            std::lock_guard lock(state_->mutex);
            ++state_->senders;
        }
    }
    Sender(Sender&& other) noexcept = default;
    Sender& operator=(Sender other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Sender() { release(); }

    // False when the receiving end is gone; the value is then dropped.
    bool send(T value) const {
        if (!state_) return false;
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->receiver_alive) return false;
            state_->queue.push_back(std::move(value));
        }
        state_->ready.notify_one();
        return true;
    }

private:
    void release() noexcept {
        if (!state_) return;
        bool last = false;
        {
            std::lock_guard lock(state_->mutex);
            last = --state_->senders == 0;
        }
        if (last) state_->ready.notify_all();
        state_.reset();
    }

    std::shared_ptr<channel_detail::State<T>> state_;
};

template <class T>
class Receiver {
public:
    explicit Receiver(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {}
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&& other) noexcept {
        Receiver gone(std::move(*this));
        state_ = std::move(other.state_);
        return *this;
    }
    ~Receiver() {
        if (!state_) return;
        std::lock_guard lock(state_->mutex);
        state_->receiver_alive = false;
        state_->queue.clear();
    }

    // Values still queued are handed out before the channel reports that it is closed.
    template <class Rep, class Period>
    Received<T> receive_for(std::chrono::duration<Rep, Period> timeout) {
        std::unique_lock lock(state_->mutex);
        const bool woke = state_->ready.wait_for(
            lock, timeout, [&] { return !state_->queue.empty() || state_->senders == 0; });
        if (!state_->queue.empty()) {
            T value = std::move(state_->queue.front());
            state_->queue.pop_front();
            return Received<T>::of(std::move(value));
        }
        return woke ? Received<T>::closed() : Received<T>::timeout();
    }

private:
    std::shared_ptr<channel_detail::State<T>> state_;
};

template <class T>
struct ChannelEnds {
    Sender<T> sender;
    Receiver<T> receiver;
};

template <class T>
ChannelEnds<T> make_channel() {
    auto state = std::make_shared<channel_detail::State<T>>();
    return {Sender<T>(state), Receiver<T>(state)};
}

}  // namespace varnolith
