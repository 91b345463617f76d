/*
 * Checks how tasks returned by an update function are carried out, first by the `SyncRunner`, then
 * by the threaded `Runtime`. The small `update` below logs each message and answers some with
 * tasks; the runner feeds their results back into it until nothing is left, and keeps widget and
 * window operations as effects to inspect.
 */
#include "app/runtime/sync_runner.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>

#include "app/runtime/runtime.hpp"

namespace varnolith::runtime {
namespace {

using T = Task<std::string>;

struct Counter {
    std::vector<std::string> log;
};

// "start" leads to "loaded" through its first job, and "loaded" asks for the exit. That request is
// only recorded by the `SyncRunner`, so "a" and "b" from the rest of the sequence are still
// logged.
T update(Counter& state, std::string m) {
    state.log.push_back(m);
    if (m == "start")
        return T::sequence(
            {T::perform([] { return std::string("loaded"); }), T::focus("title"),
             T::batch({T::done("a"), T::blocking([] { return std::string("b"); })})});
    if (m == "pick")
        return T::dialog(DialogRequest{.kind = DialogRequest::Kind::ChooseFolder, .title = "Open"},
                         [](std::vector<std::filesystem::path> p) {
                             // An empty list of paths means the dialog was cancelled, which is
                             // also what a runner without `answer_dialogs` yields.
                             return p.empty() ? std::string("cancelled") : p[0].string();
                         });
    if (m == "loaded") return T::exit();
    return T::none();
}

TEST(SyncRunner, FeedsResultsBackInOrderAndRecordsEffects) {
    SyncRunner<std::string> runner;
    Counter state;
    runner.run_until_idle(state, "start", update);
    EXPECT_EQ(state.log, (std::vector<std::string>{"start", "loaded", "a", "b"}));
    ASSERT_EQ(runner.effects().size(), 2u);
    EXPECT_EQ(std::get<WidgetOp>(runner.effects()[0]), (WidgetOp{WidgetOp::Kind::Focus, "title"}));
    EXPECT_EQ(std::get<WindowOp>(runner.effects()[1]), WindowOp::Exit);
}

TEST(SyncRunner, AnswersDialogsOrCancelsThem) {
    Counter state;
    SyncRunner<std::string> cancelled;
    cancelled.run_until_idle(state, "pick", update);
    EXPECT_EQ(state.log.back(), "cancelled");
    SyncRunner<std::string> answered;
    answered.answer_dialogs(
        [](const DialogRequest&) { return std::vector<std::filesystem::path>{"/tmp/p"}; });
    answered.run_until_idle(state, "pick", update);
    EXPECT_EQ(state.log.back(), "/tmp/p");
}

TEST(Task, IsAValueTestsCanInspect) {
    // The counter is a temporary that is gone after this line; the task can still be inspected
    // because it keeps no reference to it, and its jobs are not run here.
    T task = update(*std::make_unique<Counter>(), "start");
    const auto* seq = task.as<T::Sequence>();
    ASSERT_NE(seq, nullptr);
    ASSERT_EQ(seq->tasks.size(), 3u);
    EXPECT_NE(seq->tasks[0].as<T::Job>(), nullptr);
    EXPECT_EQ(seq->tasks[1].as<WidgetOp>()->id, "title");
    EXPECT_TRUE(T::none().is_none());
}

TEST(Runtime, JobResultsArriveThroughTheQueueAndWakeTheLoop) {
    SystemClock clock;
    Runtime<std::string> runtime(clock, 2);
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    runtime.set_wake([&] {
        std::lock_guard lock(mutex);
        ++wakes;
        woken.notify_all();
    });
    runtime.spawn(T::sequence({T::perform([] { return std::string("one"); }), T::done("two")}));
    std::vector<std::string> got;
    while (got.size() < 2) {
        {
            std::unique_lock lock(mutex);
            // Testing the count and not just the notification catches a wake that came before the
            // wait began.
            woken.wait(lock, [&] { return wakes > 0; });
            // Reset before draining: a result pushed during or after the drain raises the count
            // again, so the next wait returns at once. One drain may bring one message or both.
            wakes = 0;
        }
        for (auto& d : runtime.drain()) got.push_back(std::get<std::string>(d.item));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace varnolith::runtime
