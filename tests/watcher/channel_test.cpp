/*
 * Checks the order, timeout and closing rules of the sender and receiver pair from make_channel. A
 * receive ends with a value, a timeout or a close, and queued values come out before the close is
 * reported.
 */
#include "watcher/channel.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace varnolith {
namespace {

using namespace std::chrono_literals;

TEST(Channel, DeliversInOrderThenTimesOut) {
    auto [sender, receiver] = make_channel<int>();
    EXPECT_TRUE(sender.send(1));
    EXPECT_TRUE(sender.send(2));
    EXPECT_EQ(receiver.receive_for(0ms).value, std::optional(1));
    EXPECT_EQ(receiver.receive_for(0ms).value, std::optional(2));
    EXPECT_EQ(receiver.receive_for(1ms).status, ReceiveStatus::Timeout);
}

// Queued values outlive the sender that sent them, and the moved-from `ends.sender` must not count
// as a live one.
TEST(Channel, ClosesWhenTheLastSenderIsGoneAfterQueuedValues) {
    auto ends = make_channel<int>();
    std::optional<Sender<int>> copy(ends.sender);
    {
        Sender<int> original = std::move(ends.sender);
        EXPECT_TRUE(original.send(7));
    }
    EXPECT_EQ(ends.receiver.receive_for(0ms).value, std::optional(7));
    EXPECT_EQ(ends.receiver.receive_for(1ms).status, ReceiveStatus::Timeout)
        << "a copy of the sender is still alive";
    copy.reset();
    EXPECT_EQ(ends.receiver.receive_for(0ms).status, ReceiveStatus::Closed);
}

TEST(Channel, SendFailsOnceTheReceiverIsGone) {
    auto ends = make_channel<int>();
    { auto gone = std::move(ends.receiver); }
    EXPECT_FALSE(ends.sender.send(1));
}

TEST(Channel, WaitingReceiverWakesForAValueAndForTheClose) {
    auto ends = make_channel<int>();
    const auto start = std::chrono::steady_clock::now();
    // The thread owns the only sender, so its end closes the channel.
    std::thread other([sender = std::move(ends.sender)] { sender.send(5); });
    EXPECT_EQ(ends.receiver.receive_for(5s).value, std::optional(5));
    EXPECT_EQ(ends.receiver.receive_for(5s).status, ReceiveStatus::Closed);
    // Two seconds is well below the 5 s waits, so a receiver that slept through a wake-up would
    // fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    other.join();
}

}  // namespace
}  // namespace varnolith
