/*
 * Drives a RunLoop by hand, one pass() at a time, against a window that records what it is asked
 * to do. Each test builds a Loop, calls start(), publishes string messages or spawns a job, and
 * then reads the recordings and the state the loop owns. The update function inside Loop logs
 * every message and turns a few of them into state changes or tasks, so a test picks its path by
 * the string it publishes. Work started by a task needs further passes, so the number and place of
 * the pass() calls are part of what is tested.
 */
#include "app/shell/run_loop.hpp"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace varnolith::shell {
namespace {

using Task = runtime::Task<std::string>;

struct State {
    // Messages in the order update received them. Tests compare the whole list, so a repeated,
    // lost or reordered message fails them.
    std::vector<std::string> applied;
    // Optional so that a project with an empty name differs from no project: "open:" stores "" and
    // gives the title " - Varnolith", while no value gives "Varnolith".
    std::optional<std::string> project;
    int views = 0;
};

struct FakeWindow final : WindowPort {
    std::vector<std::string> titles;
    int views = 0;
    std::vector<runtime::WidgetOp> ops;
    // Recorded without comparing to the last title, so a needless call by the loop would show up
    // as a duplicate entry.
    void set_title(const std::string& t) override { titles.push_back(t); }
    void set_theme(ui::ThemeKind) override {}
    void show_view(ui::NodePtr) override { ++views; }
    void perform(const runtime::WidgetOp& op) override { ops.push_back(op); }
    void close() override {}
    std::vector<std::filesystem::path> run_dialog(const runtime::DialogRequest&) override {
        return {};
    }
    int clipboard_reads = 0;
    runtime::ClipboardImageResult read_clipboard_image() override {
        ++clipboard_reads;
        return runtime::ClipboardImage{2, 1, std::vector<std::uint8_t>(8, 9)};
    }
    std::vector<runtime::ClipboardRequest> clipboard;
    runtime::ClipboardResult use_clipboard(const runtime::ClipboardRequest& r) override {
        clipboard.push_back(r);
        // The answer is an error every time, so the "copy" path ends in "not copied".
        return {runtime::ClipboardResult::Error::NotSet};
    }
};

// The order of members matters: window and clock come before loop because its initializer uses
// them, and they are destroyed after it. The subscription function captures this, so a Loop has to
// stay where it was built; a copy would count into the original.
struct Loop {
    FakeWindow window;
    runtime::ManualClock clock;
    int subscription_calls = 0;
    RunLoop<State, std::string> loop{
        State{},
        {.update =
             [](State& s, std::string m) {
                 // Logged before any branch, so messages with no other effect, such as "noop" or a
                 // task's answer, can still be checked.
                 s.applied.push_back(m);
                 if (m.starts_with("open:")) s.project = m.substr(5);
                 if (m == "close") s.project.reset();
                 if (m == "focus") return Task::focus("title");
                 if (m == "paste")
                     return Task::read_clipboard_image([](runtime::ClipboardImageResult image) {
                         // The job takes the image with it, because the callback's parameter is
                         // gone once the callback returns. The job's string then becomes the next
                         // message, "pasted:2x1" for the fake's image.
                         return Task::blocking([image = std::move(image)] {
                             return "pasted:" + std::to_string(image->width) + "x" +
                                    std::to_string(image->height);
                         });
                     });
                 if (m == "copy")
                     return Task::clipboard(
                         runtime::ClipboardRequest{.text = "line"}, [](runtime::ClipboardResult r) {
                             // Success and failure both become a message, so a refused request is
                             // visible in applied too.
                             return std::string(r.error == runtime::ClipboardResult::Error::None
                                                    ? "copied"
                                                    : "not copied");
                         });
                 return Task::none();
             },
         .view = [](const State&) { return ui::Element<std::string>(ui::text("x")); },
         .subscription =
             [this](const State&) {
                 ++subscription_calls;
                 return std::vector<runtime::Subscription<std::string>>{};
             },
         .title =
             [](const State& s) {
                 return s.project ? *s.project + " - Varnolith" : std::string("Varnolith");
             },
         .theme = {}},
        window,
        clock,
        1};
};

// Two messages share one rebuild: start() makes view 1, and the pass that applies "one" and "two"
// makes view 2. Subscriptions are asked for at the same two moments.
TEST(RunLoop, AppliesAllPendingMessagesThenRebuildsOnce) {
    Loop l;
    l.loop.start();
    EXPECT_EQ(l.window.views, 1);
    l.loop.publish("one");
    l.loop.publish("two");
    l.loop.pass();
    EXPECT_EQ(l.loop.state().applied, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(l.window.views, 2);
    EXPECT_EQ(l.subscription_calls, 2);
    l.loop.pass();  // nothing pending: nothing rebuilt
    EXPECT_EQ(l.window.views, 2);
    EXPECT_EQ(l.subscription_calls, 2);
}

// A job blocked on a gate keeps the loop unsettled though nothing waits in the queue.
TEST(RunLoop, IsUnsettledWhileAMessageWaitsOrAJobRuns) {
    Loop l;
    l.loop.start();
    EXPECT_TRUE(l.loop.settled());
    l.loop.publish("noop");
    EXPECT_FALSE(l.loop.settled());
    l.loop.pass();
    EXPECT_TRUE(l.loop.settled());

    // gate holds the job back until the test has seen the loop unsettled; arrived reports that the
    // job's answer has been announced.
    std::promise<void> gate, arrived;
    // The callback may run only once here, since a second set_value() on the same promise throws.
    l.loop.runtime().set_wake([&] { arrived.set_value(); });
    // share() gives a copyable future, which keeps the lambda copyable; a plain std::future would
    // make it move-only.
    l.loop.runtime().spawn(Task::perform([opened = gate.get_future().share()] {
        opened.wait();
        return std::string("loaded");
    }));
    EXPECT_FALSE(l.loop.settled());
    gate.set_value();
    arrived.get_future().wait();  // queued: unsettled until applied
    EXPECT_FALSE(l.loop.settled());
    // The callback refers to arrived, which is destroyed before l, so it is removed while both
    // still exist.
    l.loop.runtime().set_wake({});
}

// Six chances to set a title give four calls: start() sets "Varnolith", both "noop" passes leave
// the title alone, and "open:", "open:Alpha" and "close" each change it.
TEST(RunLoop, SetsTheTitleOnlyWhenItChanges) {
    Loop l;
    l.loop.start();
    for (const char* m : {"open:", "noop", "open:Alpha", "noop", "close"}) {
        l.loop.publish(m);
        l.loop.pass();
    }
    EXPECT_EQ(l.window.titles, (std::vector<std::string>{"Varnolith", " - Varnolith",
                                                         "Alpha - Varnolith", "Varnolith"}));
}

// The first pass applies "focus" and rebuilds the view, but the operation waits. The second pass
// performs it without another rebuild, so views stays at 2: one from start() and one for the
// message.
TEST(RunLoop, WidgetOperationsRunAfterTheViewThatHoldsTheirTarget) {
    Loop l;
    l.loop.start();
    l.loop.publish("focus");
    l.loop.pass();
    EXPECT_TRUE(l.window.ops.empty());
    l.loop.pass();
    ASSERT_EQ(l.window.ops.size(), 1u);
    EXPECT_EQ(l.window.ops[0].id, "title");
    EXPECT_EQ(l.window.views, 2);
}

// The clipboard is read on the loop's thread; what follows runs as the read's task says.
TEST(RunLoop, ReadsTheClipboardOnItsOwnThreadAndRunsTheTaskThatFollows) {
    Loop l;
    l.loop.start();
    l.loop.publish("paste");
    // Until nothing is queued or running: the read, then the job it started.
    do l.loop.pass();
    while (!l.loop.settled());
    EXPECT_EQ(l.window.clipboard_reads, 1);
    EXPECT_EQ(l.loop.state().applied, (std::vector<std::string>{"paste", "pasted:2x1"}));
}

// The window reaches the clipboard on the main thread; its answer comes back as a message.
TEST(RunLoop, ClipboardRequestsReachTheWindowAndAnswerWithAMessage) {
    Loop l;
    l.loop.start();
    l.loop.publish("copy");
    // The first pass applies "copy", and by the end of the second the window has the request. The
    // answer is applied by the third pass, below.
    l.loop.pass();
    l.loop.pass();
    ASSERT_EQ(l.window.clipboard.size(), 1u);
    EXPECT_EQ(l.window.clipboard[0].text, "line");
    l.loop.pass();
    EXPECT_EQ(l.loop.state().applied, (std::vector<std::string>{"copy", "not copied"}));
}

}  // namespace
}  // namespace varnolith::shell
