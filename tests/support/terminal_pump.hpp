#pragma once

// Reads a terminal session's process side on a thread of its own, as its subscription would,
// and hands the events to the test's thread, which applies them until what it waits for shows
// or a deadline passes.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/terminal/terminal_session.hpp"

namespace varnolith::test {

class TerminalPump {
public:
    explicit TerminalPump(std::shared_ptr<TerminalSession> session)
        : reader_([this, session = std::move(session)](std::stop_token stop) {
              session->read_events(stop, [this](TerminalEvent e) {
                  {
                      std::lock_guard lock(mutex_);
                      events_.push_back(std::move(e));
                  }
                  arrived_.notify_one();
                  return true;
              });
          }) {}

    // Applies events with `apply` until `done` holds; false when `limit` passed first.
    bool until(const std::function<void(const TerminalEvent&)>& apply,
               const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::unique_lock lock(mutex_);
            if (!arrived_.wait_until(lock, deadline, [&] { return !events_.empty(); }))
                return done();
            TerminalEvent e = std::move(events_.front());
            events_.pop_front();
            lock.unlock();
            apply(e);
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<TerminalEvent> events_;
    std::jthread reader_;  // last: stopped and joined before the queue goes
};

}  // namespace varnolith::test
