/*
 * Builds the list of event sources that the app needs in its present state; nothing is started
 * here. The keyboard and window filters are in the list in every state, while the watchers,
 * timers, drag and wheel filters and terminal streams are added only when some part of the state
 * asks for them. Leaving an entry out is therefore how it gets stopped. No list is remembered
 * between calls, so each condition is worked out afresh.
 */
#include "app/subscriptions/app_subscription.hpp"

#include <chrono>

#include "app/message/agents.hpp"
#include "app/message/capture.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/notifications.hpp"
#include "app/state/app.hpp"
#include "app/state/capture_session.hpp"
#include "app/subscriptions/drag_release.hpp"
#include "app/subscriptions/editor_wheel.hpp"
#include "app/subscriptions/file_watchers.hpp"
#include "app/subscriptions/keyboard_shortcuts.hpp"
#include "app/subscriptions/terminal_streams.hpp"
#include "app/subscriptions/watched_folders.hpp"
#include "app/subscriptions/window_events.hpp"
#include "storage/agent_task_lists.hpp"

namespace varnolith {
namespace {

using Subscription = runtime::Subscription<Message>;
using namespace std::chrono_literals;

constexpr auto capture_settle = 250ms;

// The task folder; none without a home folder.
std::optional<std::filesystem::path> agent_tasks_folder() {
    auto folder = agent_tasks_dir();
    if (!folder) return std::nullopt;
    return std::move(*folder);
}

// The Getting Started checklist pulses while it shows and has steps left.
bool checklist_live(const App& app) {
    // False without any checklist state, after a dismissal, and once all four steps are done, so
    // that the 50 ms tick, 20 messages a second, runs only while there is something to animate.
    if (!app.getting_started || app.getting_started->dismissed) return false;
    const GettingStartedState& s = *app.getting_started;
    return !(s.created_project && s.created_task && s.visited_board && s.visited_settings);
}

}  // namespace

std::vector<Subscription> app_subscription(const App& app) {
    std::vector<Subscription> wanted;
    // The string is the identity by which the run loop recognises the entry in the next list. It
    // has to stay the same from one rebuild to the next, or the source would be stopped and
    // started again.
    wanted.push_back(Subscription::on_key_press("keyboard-shortcuts", keyboard_shortcut_message));
    if (auto folder = watched_project_folder(app)) {
        wanted.push_back(project_file_watcher(std::move(*folder), [](FileChange change) {
            return Message{msg::FilesChangedOnDisk{std::move(change)}};
        }));
    }
    if (auto tasks = watched_agent_tasks_folder(app, agent_tasks_folder)) {
        wanted.push_back(agent_tasks_watcher(std::move(*tasks), [](std::filesystem::path path) {
            return Message{msg::AgentTasksDirChanged{std::move(path)}};
        }));
    }
    // Toasts expire by a check once a second; when the last one is gone the timer is no longer
    // wanted and stops waking the loop.
    if (!app.toasts.empty())
        wanted.push_back(Subscription::every(1s, "expire-toasts", Message{msg::ExpireToasts{}}));
    if (checklist_live(app))
        wanted.push_back(
            Subscription::every(50ms, "animation-tick", Message{msg::AnimationTick{}}));
    if (app.capture_countdown)
        wanted.push_back(Subscription::every(1s, "capture-countdown-tick",
                                             Message{msg::CaptureCountdownTick{}}));
    // The window server repaints what the hidden capture layer covered before the grab.
    if (app.capture && app.capture->grabbing)
        wanted.push_back(Subscription::every(capture_settle, "capture-layer-hidden",
                                             Message{msg::CaptureLayerHidden{}}));
    if (auto drag = drag_release_subscription(app)) wanted.push_back(std::move(*drag));
    if (auto wheel = editor_wheel_subscription(app)) wanted.push_back(std::move(*wheel));
    wanted.push_back(Subscription::on_event("window-events", window_event_message));
    // Adds one entry per running session, each with an identity of its own, so opening or closing
    // one terminal leaves the streams of the others running.
    for (auto& terminal : terminal_subscriptions(app)) wanted.push_back(std::move(terminal));
    return wanted;
}

}  // namespace varnolith
