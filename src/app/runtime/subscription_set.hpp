#pragma once

// The running subscriptions. After every pass the loop hands over the wanted set: identities that
// are new start, vanished ones stop, equal ones keep running untouched. A stream that has ended
// by itself no longer runs, so its identity, still wanted, starts it again.

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/runtime/subscription.hpp"
#include "app/runtime/timer.hpp"

namespace varnolith::runtime {

template <class M>
class SubscriptionSet {
public:
    using Deliver = typename StreamSink<M>::Deliver;  // credit is null for timers and filters

    SubscriptionSet(const Clock& clock, Deliver deliver)
        : clock_(clock), deliver_(std::move(deliver)) {}
    SubscriptionSet(const SubscriptionSet&) = delete;
    SubscriptionSet& operator=(const SubscriptionSet&) = delete;
    ~SubscriptionSet() = default;  // streams are stopped and joined by their threads' destructors

    void sync(std::vector<Subscription<M>> wanted) {
        std::map<std::string, Running> next;
        for (auto& sub : wanted) {
            if (next.count(sub.identity())) continue;  // the first of two equal identities wins
            auto old = running_.find(sub.identity());
            if (old != running_.end() && !old->second.ended()) {
                next.emplace(sub.identity(), std::move(old->second));
                running_.erase(old);
            } else {
                std::string identity = sub.identity();
                next.emplace(std::move(identity), start(std::move(sub).value()));
            }
        }
        running_ = std::move(next);  // what is left in the old map stops here
        order_.clear();
        for (auto& sub : wanted)
            if (std::find(order_.begin(), order_.end(), sub.identity()) == order_.end())
                order_.push_back(sub.identity());
    }

    std::vector<std::string> identities() const { return order_; }

    // The earliest moment a timer wants to fire.
    std::optional<TimePoint> next_deadline() const {
        std::optional<TimePoint> next;
        for (const auto& [id, r] : running_)
            if (r.schedule && (!next || r.schedule->next_due() < *next))
                next = r.schedule->next_due();
        return next;
    }

    // Delivers one message for each timer that is due, in subscription order.
    void fire_timers() {
        const TimePoint now = clock_.now();
        for (const auto& id : order_) {
            Running& r = running_.at(id);
            if (r.schedule && r.schedule->fire(now)) deliver_(*r.timer_message, nullptr);
        }
    }

    // Hands the event to every filter; true when one of them turned it into a message.
    bool broadcast(const ui::Event& event, ui::EventStatus status) {
        bool delivered = false;
        for (const auto& id : order_) {
            Running& r = running_.at(id);
            if (!r.filter) continue;
            if (auto m = r.filter(event, status)) {
                deliver_(std::move(*m), nullptr);
                delivered = true;
            }
        }
        return delivered;
    }

private:
    struct Running {
        std::optional<TimerSchedule> schedule;
        std::optional<M> timer_message;
        std::function<std::optional<M>(const ui::Event&, ui::EventStatus)> filter;
        std::shared_ptr<std::atomic<bool>> stream_ended;
        std::unique_ptr<std::jthread> stream;

        bool ended() const { return stream_ended && stream_ended->load(); }
    };

    Running start(typename Subscription<M>::Value value) {
        Running r;
        if (auto* timer = std::get_if<typename Subscription<M>::Timer>(&value)) {
            r.schedule.emplace(clock_.now(), timer->period);
            r.timer_message = std::move(timer->message);
        } else if (auto* filter = std::get_if<typename Subscription<M>::Filter>(&value)) {
            r.filter = std::move(filter->map);
        } else {
            auto run = std::move(std::get<typename Subscription<M>::Stream>(value).run);
            auto credit = std::make_shared<StreamCredit>(stream_buffer);
            r.stream_ended = std::make_shared<std::atomic<bool>>(false);
            r.stream =
                std::make_unique<std::jthread>([run = std::move(run), credit, deliver = deliver_,
                                                ended = r.stream_ended](std::stop_token stop) {
                    StreamSink<M> sink(deliver, credit, stop);
                    run(sink);
                    ended->store(true);
                });
        }
        return r;
    }

    const Clock& clock_;
    Deliver deliver_;
    std::map<std::string, Running> running_;
    std::vector<std::string> order_;
};

}  // namespace varnolith::runtime
