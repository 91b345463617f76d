/*
 * Drives a `SubscriptionSet` through `sync`, which takes the full list of wanted subscriptions,
 * and checks what reaches the delivery callback. Timers run on a `ManualClock` and deliver when
 * `fire_timers` is called, so those tests need no sleeping. Streams run on threads of their own,
 * so their tests wait on the condition variable in `Received`, which collects the messages under a
 * mutex.
 */
#include "app/runtime/subscription_set.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace varnolith::runtime {
namespace {

using namespace std::chrono_literals;
using Sub = Subscription<std::string>;

// Holds the credits as well as the messages: a credit kept here and not released still takes up a
// place in its stream's buffer, which is how the last test fills it.
struct Received {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<StreamCredit>> credits;

    // The callback keeps a pointer to this object, so each test declares `Received` before the
    // set, which is then destroyed first.
    auto deliver() {
        return [this](std::string m, std::shared_ptr<StreamCredit> credit) {
            std::lock_guard lock(mutex);
            messages.push_back(std::move(m));
            if (credit) credits.push_back(std::move(credit));
            changed.notify_all();
        };
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex);
        return std::exchange(messages, {});
    }
};

TEST(SubscriptionSet, KeepsEqualIdentitiesAndRestartsReturningOnes) {
    ManualClock clock;
    Received got;
    SubscriptionSet<std::string> set(clock, got.deliver());
    set.sync({Sub::every(1s, "toasts", "toast"), Sub::every(50ms, "pulse", "pulse")});

    clock.advance(600ms);
    set.sync({Sub::every(1s, "toasts", "toast")});  // kept: still counts from its first start
    // 600 ms and 400 ms make the full second since the first start. Had the second `sync`
    // restarted the timer, only 400 ms would have counted and nothing would fire. The dropped 50
    // ms timer must stay silent too.
    clock.advance(400ms);
    set.fire_timers();
    EXPECT_EQ(got.take(), std::vector<std::string>{"toast"});

    set.sync({});
    clock.advance(2s);
    set.fire_timers();
    EXPECT_TRUE(got.take().empty());

    set.sync({Sub::every(1s, "toasts", "toast")});  // a new start: a full period from now
    clock.advance(999ms);
    set.fire_timers();
    EXPECT_TRUE(got.take().empty());
    clock.advance(1ms);
    set.fire_timers();
    EXPECT_EQ(got.take(), std::vector<std::string>{"toast"});
}

TEST(SubscriptionSet, TwoTimersOfOnePeriodRunSideBySide) {
    ManualClock clock;
    Received got;
    SubscriptionSet<std::string> set(clock, got.deliver());
    set.sync({Sub::every(1s, "toasts", "expire"), Sub::every(1s, "countdown", "count")});
    // The periods are equal, so the names alone keep the two apart.
    EXPECT_EQ(set.identities().size(), 2u);
    clock.advance(1s);
    set.fire_timers();
    EXPECT_EQ(got.take(), (std::vector<std::string>{"expire", "count"}));
}

TEST(SubscriptionSet, KeyFilterSeesOnlyKeysNoWidgetConsumed) {
    ManualClock clock;
    Received got;
    SubscriptionSet<std::string> set(clock, got.deliver());
    set.sync({Sub::on_key_press(
        "keys", [](const ui::Key& key, const ui::Modifiers& mods) -> std::optional<std::string> {
            if (mods.command && key.text == "k") return "palette";
            return std::nullopt;
        })});
    const ui::Event ctrl_k = ui::event::KeyPressed{{std::nullopt, "k"}, {.command = true}};
    // The same key press is sent twice, first as captured and later as ignored, so the status
    // alone decides whether the filter's answer is delivered.
    EXPECT_FALSE(set.broadcast(ctrl_k, ui::EventStatus::Captured));
    EXPECT_FALSE(set.broadcast(ui::event::KeyReleased{{std::nullopt, "k"}, {.command = true}},
                               ui::EventStatus::Ignored));
    EXPECT_TRUE(got.take().empty());
    EXPECT_TRUE(set.broadcast(ctrl_k, ui::EventStatus::Ignored));  // it says a message came of it
    EXPECT_EQ(got.take(), std::vector<std::string>{"palette"});
}

// A watcher whose folder went away ends its stream; wanted again, it must be able to start anew,
// while a stream that still runs is left alone.
TEST(SubscriptionSet, AStreamThatEndedStartsAgainWhileStillWanted) {
    ManualClock clock;
    Received got;
    SubscriptionSet<std::string> set(clock, got.deliver());
    // Atomic because the stream bodies raise them on their own threads while the test reads them.
    std::atomic<int> ending_starts{0};
    std::atomic<int> running_starts{0};
    const auto wanted = [&] {
        std::vector<Sub> subs;
        subs.push_back(Sub::run("ends", [&](StreamSink<std::string>& sink) {
            sink.send("ends " + std::to_string(++ending_starts));
        }));
        subs.push_back(Sub::run("runs", [&](StreamSink<std::string>& sink) {
            sink.send("runs " + std::to_string(++running_starts));
            std::mutex mutex;
            std::condition_variable_any stopped;
            std::unique_lock lock(mutex);
            // The predicate is never true and nobody notifies, so the wait ends only on a stop
            // request. `condition_variable_any` is used because its `wait` accepts a stop token.
            stopped.wait(lock, sink.stop_token(), [] { return false; });
        }));
        return subs;
    };
    const auto wait_for_messages = [&](std::size_t count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(got.mutex);
        return got.changed.wait_for(lock, timeout, [&] { return got.messages.size() >= count; });
    };

    set.sync(wanted());
    ASSERT_TRUE(wait_for_messages(2, 2s));
    // The first stream's thread marks its end just after its message: sync until it is seen.
    for (int pass = 0; pass < 500 && ending_starts < 2; ++pass) {
        // While the first stream still counts as running, this call changes nothing; once its end
        // is marked, the call starts it again. The second stream must not restart, or "runs 2"
        // would turn up among the messages.
        set.sync(wanted());
        wait_for_messages(3, 10ms);
    }
    // The counter goes up before the message is sent, so the loop can finish with the third
    // message still on its way.
    ASSERT_TRUE(wait_for_messages(3, 2s));
    set.sync({});
    auto messages = got.take();
    // Two threads deliver in no fixed order, so the messages are sorted before comparing.
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{"ends 1", "ends 2", "runs 1"}));
}

TEST(SubscriptionSet, StreamWaitsWhenItsBufferIsFullAndStopsWhenDropped) {
    ManualClock clock;
    Received got;
    SubscriptionSet<std::string> set(clock, got.deliver());
    std::atomic<bool> stopped_sending{false};
    set.sync({Sub::run("watcher", [&](StreamSink<std::string>& sink) {
        // Far more than the buffer holds, so the loop can't run out by itself and
        // `stopped_sending` turns true only after a refused `send`.
        for (int i = 0; i < 1000; ++i)
            if (!sink.send(std::to_string(i))) break;
        stopped_sending = true;
    })});
    {
        std::unique_lock lock(got.mutex);
        got.changed.wait(lock, [&] { return got.messages.size() == stream_buffer; });
    }
    EXPECT_FALSE(stopped_sending);   // blocked on the 101st message
    got.credits.front()->release();  // the loop applied one
    {
        std::unique_lock lock(got.mutex);
        // One released credit lets exactly one message through, and the producer then blocks again
        // on the next.
        got.changed.wait(lock, [&] { return got.messages.size() == stream_buffer + 1; });
    }
    set.sync({});  // stopping unblocks and joins the producer
    EXPECT_TRUE(stopped_sending);
    EXPECT_EQ(got.take().size(), stream_buffer + 1);
}

}  // namespace
}  // namespace varnolith::runtime
