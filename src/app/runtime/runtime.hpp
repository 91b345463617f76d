#pragma once

// Runs tasks on the pools and keeps the subscriptions; everything they produce (messages and the
// widget, window, dialog and clipboard actions only the main thread may perform) arrives through
// one queue in arrival order, and the queue wakes the event loop.

#include <atomic>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "app/runtime/clock.hpp"
#include "app/runtime/message_queue.hpp"
#include "app/runtime/pools.hpp"
#include "app/runtime/subscription_set.hpp"
#include "app/runtime/task.hpp"

namespace varnolith::runtime {

template <class M>
struct Delivery {
    std::variant<M, WidgetOp, WindowOp, typename Task<M>::Dialog,
                 typename Task<M>::ClipboardImageRead, typename Task<M>::Clipboard>
        item;
    std::shared_ptr<StreamCredit> credit;  // released once the loop has taken the message
};

template <class M>
class Runtime {
public:
    explicit Runtime(const Clock& clock, std::size_t workers = 0)
        : queue_(std::make_shared<MessageQueue<Delivery<M>>>()),
          workers_(workers),
          subscriptions_(clock, [q = queue_](M m, std::shared_ptr<StreamCredit> credit) {
              q->push(Delivery<M>{std::move(m), std::move(credit)});
          }) {}

    // Called from any thread when something arrives; the shell wires it to the event loop.
    void set_wake(std::function<void()> wake) { queue_->set_wake(std::move(wake)); }

    void spawn(Task<M> task) {
        using T = Task<M>;
        std::visit(
            [&](auto&& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, typename T::None>) {
                } else if constexpr (std::is_same_v<V, typename T::Ready>) {
                    queue_->push({std::move(v.message), nullptr});
                } else if constexpr (std::is_same_v<V, typename T::Job>) {
                    workers_.submit(
                        [q = queue_, job = InFlight(in_flight_), run = std::move(v.run)] {
                            q->push({run(), nullptr});
                        });
                } else if constexpr (std::is_same_v<V, typename T::Blocking>) {
                    blocking_.submit(
                        [q = queue_, job = InFlight(in_flight_), run = std::move(v.run)] {
                            q->push({run(), nullptr});
                        });
                } else if constexpr (std::is_same_v<V, typename T::Batch>) {
                    for (auto& t : v.tasks) spawn(std::move(t));
                } else if constexpr (std::is_same_v<V, typename T::Sequence>) {
                    auto steps = std::make_shared<std::vector<T>>(std::move(v.tasks));
                    blocking_.submit([q = queue_, job = InFlight(in_flight_), steps] {
                        for (auto& step : *steps) run_inline(*q, std::move(step));
                    });
                } else {
                    queue_->push({std::move(v), nullptr});
                }
            },
            std::move(task).value());
    }

    // A message from a widget or an event filter, queued behind what arrived before it.
    void publish(M message) { queue_->push({std::move(message), nullptr}); }

    // Everything that arrived since the last call, in arrival order; stream credits are released.
    std::vector<Delivery<M>> drain() {
        auto items = queue_->drain();
        for (auto& d : items)
            if (d.credit) d.credit->release();
        return items;
    }

    SubscriptionSet<M>& subscriptions() { return subscriptions_; }

    // No job runs or waits on a pool and nothing waits in the queue. A job's message is queued
    // before the job stops counting, so nothing slips between the two.
    bool idle() const { return in_flight_->load() == 0 && queue_->empty(); }

private:
    // Counts one job from its submission until its closure is destroyed, after its last push.
    class InFlight {
    public:
        explicit InFlight(std::shared_ptr<std::atomic<std::size_t>> count)
            : count_(std::move(count)) {
            ++*count_;
        }
        InFlight(InFlight&& other) noexcept : count_(std::move(other.count_)) {}
        InFlight(const InFlight& other) : InFlight(other.count_) {}
        InFlight& operator=(const InFlight&) = delete;
        ~InFlight() {
            if (count_) --*count_;
        }

    private:
        std::shared_ptr<std::atomic<std::size_t>> count_;
    };

    // One step of a sequence, finished before the next starts.
    static void run_inline(MessageQueue<Delivery<M>>& q, Task<M> task) {
        using T = Task<M>;
        std::visit(
            [&](auto&& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, typename T::None>) {
                } else if constexpr (std::is_same_v<V, typename T::Ready>) {
                    q.push({std::move(v.message), nullptr});
                } else if constexpr (std::is_same_v<V, typename T::Job> ||
                                     std::is_same_v<V, typename T::Blocking>) {
                    q.push({v.run(), nullptr});
                } else if constexpr (std::is_same_v<V, typename T::Batch> ||
                                     std::is_same_v<V, typename T::Sequence>) {
                    for (auto& t : v.tasks) run_inline(q, std::move(t));
                } else {
                    q.push({std::move(v), nullptr});
                }
            },
            std::move(task).value());
    }

    std::shared_ptr<MessageQueue<Delivery<M>>> queue_;
    std::shared_ptr<std::atomic<std::size_t>> in_flight_ =
        std::make_shared<std::atomic<std::size_t>>(0);
    WorkerPool workers_;
    BlockingPool blocking_;
    SubscriptionSet<M> subscriptions_;
};

}  // namespace varnolith::runtime
