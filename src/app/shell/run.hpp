#pragma once

// Runs an application in the Qt event loop: widgets and filters publish messages, finished tasks
// and timers wake the loop, and every wake-up runs one pass of the run loop.

#include <QApplication>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "app/shell/run_loop.hpp"
#include "app/shell/window.hpp"
#include "ui/qt/fonts.hpp"

namespace varnolith::shell {

template <class State, class M>
int run(State state, AppFunctions<State, M> fns, runtime::Task<M> boot, ui::Size size) {
    ui::qt::install_font_fallbacks();
    // Every pass frees the last element tree and builds the next one of about the same size:
    // returning the freed heap to the kernel would only fault it back in on the next pass.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    runtime::SystemClock clock;
    Window window(size);
    RunLoop<State, M> loop(std::move(state), std::move(fns), window, clock);
    ui::qt::Surface& surface = window.surface();

    QTimer timers;
    timers.setSingleShot(true);
    auto arm_timers = [&] {
        if (auto due = loop.runtime().subscriptions().next_deadline()) {
            const auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(*due - clock.now());
            timers.start(static_cast<int>(std::max<long long>(0, wait.count())));
        } else {
            timers.stop();
        }
    };
    QObject::connect(&timers, &QTimer::timeout, &surface, [&] {
        loop.fire_timers();
        arm_timers();
    });

    surface.set_publish([&](const ui::AnyMessage& any) {
        if (const M* m = any.get<M>()) loop.publish(*m);
    });
    surface.set_event_sink([&](const ui::Event& e, ui::EventStatus s) { loop.broadcast(e, s); });
    // Called from any thread; the pass itself runs on the main thread.
    loop.runtime().set_wake([&] {
        QMetaObject::invokeMethod(
            &surface,
            [&] {
                loop.pass();
                arm_timers();
            },
            Qt::QueuedConnection);
    });

    loop.start(std::move(boot));
    arm_timers();
    window.show();
    return QApplication::exec();
}

}  // namespace varnolith::shell
