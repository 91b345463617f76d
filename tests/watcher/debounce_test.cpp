/*
 * Tests the debounce loops against a scripted clock, so that report times are exact and no test
 * really sleeps. ScriptedEvents plays both the event source and the clock: the loop asks it for
 * the next event, the script moves its time forward, and whatever the loop has sent is collected
 * and stamped. A path is due 500 ms after its first event, counted from that event and not from
 * later ones, but is reported only at a check, which follows an event or a wait that ran out. The
 * agent-task loop is also compared with a simple reference loop.
 */
#include "watcher/debounce.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "change_text.hpp"

namespace varnolith {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A script lists these in rising order of `at`, because only the front one is looked at.
struct Arrival {
    milliseconds at;
    WatchEvent event;  // mostly a path
};

// Paths arriving at set moments and the channel closing at another. Time moves only when the
// loop waits, exactly as far as the wait would have gone, so tests see exact report times.
template <class Change>
class ScriptedEvents {
public:
    struct Report {
        milliseconds at;
        std::string text;
    };

    ScriptedEvents(std::vector<Arrival> arrivals, milliseconds close_at)
        : arrivals_(arrivals.begin(), arrivals.end()), close_at_(close_at) {}

    // Runs the loop to its end and returns what it reported, each stamped with its moment.
    template <class Loop>
    std::vector<Report> run(Loop loop) {
        // The receiver lives only for this call, so `changes_` is set just before the loop starts
        // and cleared before returning.
        auto [sender, receiver] = make_channel<Change>();
        changes_ = &receiver;
        loop(DebounceInput{[this](milliseconds timeout) { return next(timeout); },
                           [this] { return MonotonicInstant{} + now_; }},
             std::move(sender));
        // Fetches what the loop sent after its last wait; without it the final reports would be
        // lost.
        collect();
        changes_ = nullptr;
        // The arrivals are used up by a run, so a second run needs a new script.
        return reports_;
    }

    // The moment the loop returned.
    milliseconds ended_at() const { return now_; }

private:
    Received<WatchEvent> next(milliseconds timeout) {
        collect();  // whatever the loop sent since its last wait was sent at `now_`
        // An arrival exactly at the end of the wait still counts, and it wins over a close at the
        // same moment.
        if (!arrivals_.empty() && arrivals_.front().at <= now_ + timeout) {
            // Several arrivals may share a moment or lie behind the clock; max keeps time from
            // running backwards.
            now_ = std::max(now_, arrivals_.front().at);
            WatchEvent event = std::move(arrivals_.front().event);
            arrivals_.pop_front();
            return Received<WatchEvent>::of(std::move(event));
        }
        if (close_at_ <= now_ + timeout) {
            now_ = std::max(now_, close_at_);
            return Received<WatchEvent>::closed();
        }
        now_ += timeout;
        return Received<WatchEvent>::timeout();
    }

    void collect() {
        // Stops at the first receive without a value, whether the channel is just empty or already
        // closed by the loop's end.
        for (auto r = changes_->receive_for(0ms); r.value; r = changes_->receive_for(0ms)) {
            reports_.push_back({now_, text(*r.value)});
        }
    }

    // These two overloads let one template serve both loops, which send different types.
    static std::string text(const FileChange& change) { return test::describe(change); }
    static std::string text(const std::filesystem::path& path) { return path.string(); }

    std::deque<Arrival> arrivals_;
    milliseconds close_at_;
    milliseconds now_{0};
    Receiver<Change>* changes_ = nullptr;
    std::vector<Report> reports_;
};

using ProjectScript = ScriptedEvents<FileChange>;

// `until` is excluded: a step of 30 ms up to 300 ms gives ten arrivals, the last at 270 ms.
std::vector<Arrival> every(milliseconds step, milliseconds until, const std::string& path) {
    std::vector<Arrival> arrivals;
    for (milliseconds at{0}; at < until; at += step) arrivals.push_back({at, path});
    return arrivals;
}

const std::string issue = "/p/.varnolith/default/issues/PQ-12.yaml";

TEST(TakeDuePaths, PicksEntriesAtLeastTheDelayOldAndLeavesTheTable) {
    const MonotonicInstant start{};
    PendingTable pending;
    pending.add("/old", start);
    pending.add("/exactly_due", start + 100ms);
    pending.add("/old", start + 100ms);  // already pending: keeps its place and instant
    pending.add("/almost", start + 101ms);
    pending.add("/from_the_future", start + 900ms);
    // At 600 ms the ages are 600 for "/old", 500 for "/exactly_due" and 499 for "/almost", and
    // "/from_the_future" has not begun. Only the first two are due, and all four stay in the
    // table.
    auto due = take_due_paths(pending, start + 600ms, 500ms);
    EXPECT_EQ(due, (std::vector<std::filesystem::path>{"/old", "/exactly_due"}));
    EXPECT_EQ(pending.size(), 4u);

    // The due paths are the oldest entries, so dropping that many from the front removes exactly
    // them.
    pending.drop_oldest(due.size());
    pending.add("/old", start + 900ms);  // taken out, so it is new again
    // At 1400 ms both "/from_the_future" and the re-added "/old" are exactly 500 ms old; "/old"
    // comes last because it was added last.
    EXPECT_EQ(take_due_paths(pending, start + 1400ms, 500ms),
              (std::vector<std::filesystem::path>{"/almost", "/from_the_future", "/old"}));
}

TEST(DebounceProjectChanges, OnePathIsReportedOnceAtTheFirstCheckAfterItIsDue) {
    auto reports = ProjectScript({{30ms, issue}}, 3s).run(debounce_project_changes);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "IssueChanged PQ-12");
    // Waits of 100 ms from the arrival at 30 ms give checks at 130, 230 and so on; at 430 the path
    // is 400 ms old, at 530 exactly 500.
    EXPECT_EQ(reports[0].at, 530ms);
}

TEST(DebounceProjectChanges, QuickEventsFoldIntoOneReport) {
    // The age runs from the first event at 0 ms. The check at 470 ms is 30 ms too early, so the
    // one at 570 ms reports it.
    auto reports = ProjectScript(every(30ms, 300ms, issue), 3s).run(debounce_project_changes);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at, 570ms);  // checks follow the last arrival (270 ms) every 100 ms
}

TEST(DebounceProjectChanges, AFileWrittenContinuouslyIsReportedEveryWindow) {
    // A loop that restarted the delay on each event would report once, after the writing stops. If
    // an event is recorded before the check, as in scanning_debounce, events at 0, 600, 1200 and
    // 1800 ms open the windows, and reports follow at 500, 1100, 1700 and 2300 ms.
    auto reports = ProjectScript(every(100ms, 2s, issue), 4s).run(debounce_project_changes);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].at, 500ms);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(reports[i].at - reports[i - 1].at, 500ms);
        EXPECT_LE(reports[i].at - reports[i - 1].at, 600ms);
    }
}

TEST(DebounceProjectChanges, PathsDueInOneCheckAreAllReported) {
    // Checks run every 100 ms from the second arrival. At 450 ms neither path is due; at 550 ms
    // the issue is 550 ms old and the bug exactly 500.
    auto reports = ProjectScript({{0ms, issue}, {50ms, "/p/.varnolith/default/bugs/PQ-3.yaml"}}, 3s)
                       .run(debounce_project_changes);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].at, 550ms);
    EXPECT_EQ(reports[1].at, 550ms);
    std::vector<std::string> texts = {reports[0].text, reports[1].text};
    // Sorted because this test doesn't fix the order of reports made in one check.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"BugChanged PQ-3", "IssueChanged PQ-12"}));
}

TEST(DebounceProjectChanges, ClosingTheEventChannelDropsWhatIsPending) {
    auto reports = ProjectScript({{0ms, issue}}, 200ms).run(debounce_project_changes);
    EXPECT_TRUE(reports.empty());
}

// A watch whose folder is gone ends after its last report, without waiting for the channel.
TEST(DebounceProjectChanges, AnEndedWatchReportsWhatIsPendingOnTimeAndThenReturns) {
    const std::string bug = "/p/.varnolith/default/bugs/PQ-3.yaml";
    // In the first case the bug from 250 ms is due at 750, but the checks after the end event at
    // 300 ms fall on full hundreds, so it is reported at 800, where the loop returns. In the
    // second the issue is already out at 500, so the end event at 600 stops the loop at once.
    const struct {
        const char* name;
        std::vector<Arrival> arrivals;
        std::vector<std::string> reports;  // "<moment> <change>"
        milliseconds ended_at;
    } cases[] = {
        {"pending_paths",
         {{0ms, issue}, {250ms, bug}, {300ms, WatchEnded{}}},
         {"500 IssueChanged PQ-12", "800 BugChanged PQ-3"},
         800ms},
        {"nothing_pending",
         {{0ms, issue}, {600ms, WatchEnded{}}},
         {"500 IssueChanged PQ-12"},
         600ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The channel closes only at 10 s, so a loop that waited for the close would show up in
        // ended_at().
        ProjectScript script(c.arrivals, 10s);
        std::vector<std::string> reports;
        for (const auto& r : script.run(debounce_project_changes))
            reports.push_back(std::to_string(r.at.count()) + " " + r.text);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(script.ended_at(), c.ended_at);
    }
}

// The note and the statuses file become due like the others, but they have no change kind and are
// dropped without a report.
TEST(DebounceProjectChanges, ReportsOnlyTheFilesItClassifies) {
    auto reports = ProjectScript({{0ms, issue},
                                  {0ms, "/p/.varnolith/default/notes/todo.md"},
                                  {0ms, "/p/.varnolith/statuses.yaml"},
                                  {0ms, "/p/.varnolith/project.yaml"}},
                                 3s)
                       .run(debounce_project_changes);
    std::vector<std::string> texts;
    for (const auto& r : reports) texts.push_back(r.text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"IssueChanged PQ-12", "ProjectConfigChanged"}));
}

// The debounce loop as first written: every check scans the whole pending table. The loop must
// report exactly what this does, at the same moments; only its cost per arriving path differs.
void scanning_debounce(DebounceInput events, Sender<std::filesystem::path> changes) {
    std::unordered_map<std::filesystem::path, MonotonicInstant, PathHash> pending;
    for (;;) {
        Received<WatchEvent> next = events.next_event(watch_wait_period);
        if (next.status == ReceiveStatus::Closed) return;
        // std::get throws if the event is a WatchEnded, so this loop is given scripts that contain
        // paths only. try_emplace keeps the instant of the first event when the path is already
        // pending.
        if (next.status == ReceiveStatus::Value)
            pending.try_emplace(std::get<std::filesystem::path>(*next.value), events.now());
        const MonotonicInstant now = events.now();
        // Due paths are gathered first, because erasing from the map while iterating over it would
        // invalidate the loop's iterator.
        std::vector<std::filesystem::path> due;
        for (const auto& [path, first_event] : pending) {
            if (now > first_event && now - first_event >= watch_due_delay) due.push_back(path);
        }
        for (auto& path : due) {
            // Erase before sending: the send moves the path away, and it could no longer be used
            // as the key.
            pending.erase(path);
            changes.send(std::move(path));
        }
    }
}

// Reports with the paths of one moment sorted: the scanning loop gave them in no defined order.
std::vector<std::string> by_moment(std::vector<ScriptedEvents<std::filesystem::path>::Report> r) {
    // Sorts by the numeric moment before any text is made; as strings, "1000" would come before
    // "500".
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return std::tie(a.at, a.text) < std::tie(b.at, b.text);
    });
    std::vector<std::string> out;
    for (const auto& report : r)
        out.push_back(std::to_string(report.at.count()) + " " + report.text);
    return out;
}

TEST(DebounceAgentTaskChanges, ABurstIsReportedAsTheScanningLoopReportedIt) {
    // Bursts of repeated and fresh paths, pauses longer than the delay, and paths that come
    // back while pending and after their report.
    std::vector<Arrival> arrivals;
    std::uint32_t seed = 12345;
    milliseconds at{0};
    for (int i = 0; i < 1500; ++i) {
        // Unsigned arithmetic wraps by definition, so the same arrivals are produced on every run.
        seed = seed * 1664525u + 1013904223u;
        // Seeds divisible by 7 make a pause of up to 699 ms, which can exceed the delay; the rest
        // advance by 0 to 2 ms and form the bursts.
        at += milliseconds(seed % 7 == 0 ? (seed >> 8) % 700 : (seed >> 8) % 3);
        arrivals.push_back({at, "/t/" + std::to_string((seed >> 12) % 300) + ".json"});
    }
    // Two seconds after the last arrival leaves time for every pending path to be reported before
    // the close.
    const milliseconds close = at + 2s;
    using Script = ScriptedEvents<std::filesystem::path>;
    const auto expected = by_moment(Script(arrivals, close).run(scanning_debounce));
    auto reports = Script(arrivals, close).run(debounce_agent_task_changes);
    EXPECT_EQ(by_moment(reports), expected);
    // Only 300 different paths can occur, so more than 300 reports prove that some came back after
    // being reported, and that the comparison was not between near-empty lists.
    EXPECT_GT(expected.size(), 300u);
}

// The repeat at 20 ms doesn't postpone the first path, due at 500. Checks after the arrival at 250
// ms run at 350, 450, 550 and so on, giving 550 for it and 750 for the second path.
TEST(DebounceAgentTaskChanges, ReportsEveryPathUnchangedWithTheSameTiming) {
    auto reports = ScriptedEvents<std::filesystem::path>({{0ms, "/h/.claude/tasks/a/1.json"},
                                                          {20ms, "/h/.claude/tasks/a/1.json"},
                                                          {250ms, "/h/.claude/tasks/b"}},
                                                         3s)
                       .run(debounce_agent_task_changes);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].text, "/h/.claude/tasks/a/1.json");
    EXPECT_EQ(reports[0].at, 550ms);
    EXPECT_EQ(reports[1].text, "/h/.claude/tasks/b");
    EXPECT_EQ(reports[1].at, 750ms);
}

}  // namespace
}  // namespace varnolith
