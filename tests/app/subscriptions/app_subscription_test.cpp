/*
 * Checks which subscriptions the app wants for a given state, and what they deliver.
 * app_subscription turns an App into a list whose entries carry an identity, and most tests change
 * a few fields and compare the identities in order. Keyboard comes first and window events last,
 * with file watchers or timers between them when the state calls for them. The last two tests look
 * inside the entries, at the period and message of timers and at the filters that turn events into
 * messages. The watcher tests also need real folders and a replaced HOME.
 */
#include "app/subscriptions/app_subscription.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/message/capture.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/notifications.hpp"
#include "app/message/window.hpp"
#include "app/state/app.hpp"
#include "watcher/temp_folder.hpp"
#include "watcher/watcher.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using Subscription = runtime::Subscription<Message>;

const std::string keyboard = "keyboard-shortcuts";
const std::string window = "window-events";
// A timer's identity holds its period in milliseconds and a name. The toast and countdown timers
// share a period, so only the name keeps them apart.
const std::string toast_tick = "timer/1000/expire-toasts";
const std::string pulse_tick = "timer/50/animation-tick";
const std::string countdown_tick = "timer/1000/capture-countdown-tick";

Toast saved_toast() { return toast_from_string(1, "Saved", ToastLevel::Success, Timestamp{}); }

DragState dragging(std::string item) {
    DragState drag;
    drag.item_id = std::move(item);
    return drag;
}

// Keeps the order of the list, so the comparisons below also fail when the right subscriptions
// come in the wrong order.
std::vector<std::string> identities(const App& app) {
    std::vector<std::string> out;
    for (const Subscription& s : app_subscription(app)) out.push_back(s.identity());
    return out;
}

// Returns a pointer into the caller's vector, or null when the identity is absent. The vector must
// outlive the pointer, so callers that keep the result hold the list in a variable.
const Subscription* find(const std::vector<Subscription>& set, const std::string& identity) {
    for (const Subscription& s : set)
        if (s.identity() == identity) return &s;
    return nullptr;
}

// Two projects with hidden folders, opened into a state at will.
struct Projects : ::testing::Test {
    // The watched folders exist before any test body runs. The member initialisers have already
    // set both paths by the time this body starts.
    Projects() {
        for (const fs::path& p : {shop, cafe}) fs::create_directories(p / ".varnolith");
    }
    // Sets the three fields that describe an open project together. The index may be absent, for a
    // project that is open without an entry in the list.
    static void open(App& app, const fs::path& project, std::optional<std::size_t> index) {
        app.project = ProjectFile{};
        app.project_path = project;
        app.current_project_index = index;
    }
    static std::string watcher(const fs::path& project) {
        return project_file_watcher_key(project / ".varnolith");
    }

    // Must stay above the two paths, because members are initialised in declaration order and both
    // are built from it.
    test::TempFolder temp;
    fs::path shop = temp.path() / "shop";
    fs::path cafe = temp.path() / "cafe";
};

TEST_F(Projects, TheWatcherFollowsTheOpenProject) {
    App app = initial_app();
    app.projects = {ProjectEntry{shop.string(), "Shop"}, ProjectEntry{cafe.string(), "Cafe"}};
    EXPECT_EQ(identities(app), (std::vector{keyboard, window}));

    open(app, shop, 0);
    EXPECT_EQ(identities(app), (std::vector{keyboard, watcher(shop), window}));

    open(app, cafe, 1);  // switched: a new identity, so the old watcher stops
    EXPECT_EQ(identities(app), (std::vector{keyboard, watcher(cafe), window}));

    app.project.reset();
    app.project_path.reset();
    app.current_project_index.reset();
    EXPECT_EQ(identities(app), (std::vector{keyboard, window}));

    // The list holds two projects, so index 7 points at nothing. The stale index must neither add
    // a watcher nor be used to reach into the list.
    app.current_project_index = 7;  // past the end, with no project
    EXPECT_EQ(identities(app), (std::vector{keyboard, window}));
}

// HOME points into the test's folder while it lives.
struct HomeInside {
    // Changes the environment of the whole process, so nothing else should be reading it on
    // another thread at that moment.
    explicit HomeInside(const fs::path& home) {
        // The text is copied at once, because the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* old = ::getenv("HOME")) old_home = old;
        ::setenv("HOME", home.c_str(), 1);
    }
    // A HOME that was not set before is removed again rather than left as empty text, which
    // programs can tell apart.
    ~HomeInside() {
        if (old_home)
            ::setenv("HOME", old_home->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    std::optional<std::string> old_home;
};

TEST_F(Projects, TheAgentTasksWatcherRunsWhileItsViewShowsAnExistingFolder) {
    // Has to be in place before app_subscription is called, and stays until the test ends, so that
    // the tasks folder is looked for under the temporary home.
    const HomeInside home(temp.path() / "home");
    const fs::path tasks = temp.path() / "home" / ".claude" / "tasks";
    const std::string tasks_watcher = agent_tasks_watcher_key(tasks);
    App app = initial_app();
    // Opened without an index, yet its watcher is still expected below: the open project decides
    // that, not its place in the list.
    open(app, shop, std::nullopt);
    app.active_view = ActiveView::AgentTasks;
    EXPECT_EQ(identities(app), (std::vector{keyboard, watcher(shop), window}));  // no folder yet

    // Nothing in the app changes here, yet the next call includes the watcher, so the folder's
    // existence is looked up on each call.
    fs::create_directories(tasks);
    EXPECT_EQ(identities(app), (std::vector{keyboard, watcher(shop), tasks_watcher, window}));

    // The last two rows differ only in whether the split is on. A second pane that names the tasks
    // view but is not shown must not keep the watcher running.
    const struct {
        const char* name;
        ActiveView main, split;
        bool split_on;
        bool watched;
    } cases[] = {
        {"other_view", ActiveView::List, ActiveView::Dashboard, false, false},
        {"second_pane", ActiveView::List, ActiveView::AgentTasks, true, true},
        {"second_pane_split_off", ActiveView::List, ActiveView::AgentTasks, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.active_view = c.main;
        app.split_view = c.split;
        app.split_screen_enabled = c.split_on;
        const auto wanted = app_subscription(app);
        EXPECT_EQ(find(wanted, tasks_watcher) != nullptr, c.watched);
    }
}

// Each row starts from a new initial state, which wants only keyboard and window, and names the
// complete list expected after its change.
TEST(AppSubscription, TimersRunWhileTheirStateAsks) {
    const struct {
        const char* name;
        std::function<void(App&)> arrange;
        std::vector<std::string> expected;
    } cases[] = {
        {"toasts_shown",
         [](App& a) { a.toasts.push_back(saved_toast()); },
         {keyboard, toast_tick, window}},
        {"checklist_live",
         [](App& a) { a.getting_started = GettingStartedState{.created_project = true}; },
         {keyboard, pulse_tick, window}},
        {"checklist_complete_but_shown",
         [](App& a) {
             // All four steps are done and the checklist is not dismissed, so it is still on
             // screen but has nothing left to animate.
             a.getting_started = GettingStartedState{.created_project = true,
                                                     .created_task = true,
                                                     .visited_board = true,
                                                     .visited_settings = true};
         },
         {keyboard, window}},
        {"checklist_dismissed",
         [](App& a) { a.getting_started = GettingStartedState{.dismissed = true}; },
         {keyboard, window}},
        {"toasts_and_checklist",
         [](App& a) {
             a.toasts.push_back(saved_toast());
             // A default state has no step done and is not dismissed, so the animation timer is
             // wanted alongside the toast timer.
             a.getting_started = GettingStartedState{};
         },
         {keyboard, toast_tick, pulse_tick, window}},
        {"dragging", [](App& a) { a.drag = dragging("PQ-1"); }, {keyboard, "drag-release", window}},
        {"editing", [](App& a) { a.editing_item_id = "PQ-1"; }, {keyboard, "editor-wheel", window}},
        {"toasts_and_capture_countdown",
         [](App& a) {
             a.toasts.push_back(saved_toast());
             a.capture_countdown = CaptureCountdown{"PQ-1", 3};
         },
         {keyboard, toast_tick, countdown_tick, window}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = initial_app();
        c.arrange(app);
        EXPECT_EQ(identities(app), c.expected);
    }
}

// All three timers are made to run at once, then each is found by its identity.
TEST(AppSubscription, TicksCarryTheirPeriodAndMessage) {
    App app = initial_app();
    app.toasts.push_back(saved_toast());
    app.getting_started = GettingStartedState{};
    app.capture_countdown = CaptureCountdown{"PQ-1", 2};
    const auto set = app_subscription(app);
    const struct {
        // Holding a reference is fine here because the strings it is bound to live as long as the
        // program.
        const std::string& identity;
        std::chrono::milliseconds period;
        std::function<bool(const Message&)> is;
    } cases[] = {
        {toast_tick, std::chrono::seconds(1),
         [](const Message& m) { return m.get_if<msg::ExpireToasts>() != nullptr; }},
        {pulse_tick, std::chrono::milliseconds(50),
         [](const Message& m) { return m.get_if<msg::AnimationTick>() != nullptr; }},
        {countdown_tick, std::chrono::seconds(1),
         [](const Message& m) { return m.get_if<msg::CaptureCountdownTick>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity);
        const Subscription* s = find(set, c.identity);
        ASSERT_NE(s, nullptr);
        // A subscription is one of several kinds; this gives null for anything but a timer, and
        // the check after it stops the test before the pointer is used.
        const auto* timer = std::get_if<Subscription::Timer>(&s->value());
        ASSERT_NE(timer, nullptr);
        // The period is checked apart from the identity, since the number in that text does not
        // prove how often the timer fires.
        EXPECT_EQ(timer->period, c.period);
        EXPECT_TRUE(c.is(timer->message));
    }
}

// The keyboard filter hears only presses no widget consumed; the window filter hears everything.
TEST(AppSubscription, FiltersTurnEventsIntoMessages) {
    const auto set = app_subscription(initial_app());
    // Passes one event through the named filter, as the run loop would. The identity must be in
    // the set, because the result of find is dereferenced unchecked; a subscription that is not a
    // filter gives no message.
    auto deliver = [&](const std::string& identity, const ui::Event& e, ui::EventStatus status) {
        const auto* filter = std::get_if<Subscription::Filter>(&find(set, identity)->value());
        return filter ? filter->map(e, status) : std::nullopt;
    };
    const ui::event::KeyPressed ctrl_r{{std::nullopt, "r"}, {.command = true}};

    const auto reload = deliver(keyboard, ctrl_r, ui::EventStatus::Ignored);
    ASSERT_TRUE(reload);
    EXPECT_NE(reload->get_if<msg::ReloadProject>(), nullptr);
    // The same press as before, but already used by a widget, for instance typed into a text
    // field, so it must not also reload the project.
    EXPECT_FALSE(deliver(keyboard, ctrl_r, ui::EventStatus::Captured));
    EXPECT_FALSE(deliver(keyboard, ui::event::KeyReleased{ctrl_r.key, ctrl_r.modifiers},
                         ui::EventStatus::Ignored));

    const auto resized =
        deliver(window, ui::event::WindowResized{1023.7f, 640.2f}, ui::EventStatus::Captured);
    ASSERT_TRUE(resized);
    ASSERT_NE(resized->get_if<msg::WindowResized>(), nullptr);
    // Sizes are cut to whole numbers, not rounded: 1023.7 becomes 1023, where rounding would give
    // 1024. The event was marked as captured and still came through.
    EXPECT_EQ(*resized->get_if<msg::WindowResized>(), (msg::WindowResized{1023, 640}));
    EXPECT_FALSE(deliver(window, ctrl_r, ui::EventStatus::Ignored));
}

}  // namespace
}  // namespace varnolith
