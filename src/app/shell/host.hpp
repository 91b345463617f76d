#pragma once

// The run loop wired to the Qt window: widgets and filters publish messages, finished tasks and
// timers wake the loop, and every wake-up runs one pass on the main thread.

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/shell/run_loop.hpp"
#include "app/shell/window.hpp"

namespace varnolith::shell {

template <class State, class M>
class Host {
public:
    Host(State state, AppFunctions<State, M> fns, ui::Size size, const runtime::Clock& clock,
         std::size_t workers = 0)
        : clock_(clock),
          window_(size),
          loop_(std::move(state), std::move(fns), window_, clock, workers) {
        ui::qt::Surface& surface = window_.surface();
        timers_.setSingleShot(true);
        QObject::connect(&timers_, &QTimer::timeout, &surface, [this] {
            loop_.fire_timers();
            arm_timers();
        });
        surface.set_publish([this](const ui::AnyMessage& any) {
            if (const M* m = any.template get<M>()) loop_.publish(*m);
        });
        surface.set_event_sink(
            [this](const ui::Event& e, ui::EventStatus s) { loop_.broadcast(e, s); });
        surface.set_key_offer(
            [this](const ui::Event& e) { return loop_.broadcast(e, ui::EventStatus::Ignored); });
        // The user's close reaches the application as an event; when a subscription turns it into
        // a message, the application's handling of it closes the window.
        window_.set_close_request([this] {
            return loop_.broadcast(ui::event::WindowCloseRequested{}, ui::EventStatus::Ignored);
        });
        // Called from any thread; the pass itself runs on the main thread.
        loop_.runtime().set_wake([this] {
            QMetaObject::invokeMethod(
                &window_.surface(),
                [this] {
                    loop_.pass();
                    arm_timers();
                },
                Qt::QueuedConnection);
        });
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() { loop_.runtime().set_wake({}); }

    // Title, theme, subscriptions and the first view, the start-up task; then the window shows.
    void start(runtime::Task<M> boot) {
        loop_.start(std::move(boot));
        arm_timers();
        window_.show();
    }

    // Runs the event loop until the loop has settled (true) or `limit` has passed on the clock
    // (false); the window's timers and watchers keep running meanwhile.
    bool run_until_settled(runtime::Duration limit) {
        const runtime::TimePoint start = clock_.now();
        // Remembered when seen: a timer (the checklist's pulse) may queue its next tick before
        // the waiting loop returns, and the state that settled is the one to show.
        bool settled = false;
        auto done = [&] {
            settled = loop_.settled();
            return settled || clock_.now() - start >= limit;
        };
        if (!done()) {
            QEventLoop waiting;
            QTimer check;  // a finished job's last message may arrive before it stops counting
            QObject::connect(&check, &QTimer::timeout, &waiting, [&] {
                if (done()) waiting.quit();
            });
            check.start(settle_check_period);
            waiting.exec();
        }
        return settled;
    }

    Window& window() { return window_; }
    const State& state() const { return loop_.state(); }

private:
    static constexpr int settle_check_period = 2;  // milliseconds

    void arm_timers() {
        if (auto due = loop_.runtime().subscriptions().next_deadline()) {
            const auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(*due - clock_.now());
            timers_.start(static_cast<int>(std::max<long long>(0, wait.count())));
        } else {
            timers_.stop();
        }
    }

    const runtime::Clock& clock_;
    Window window_;
    RunLoop<State, M> loop_;
    QTimer timers_;
};

}  // namespace varnolith::shell
