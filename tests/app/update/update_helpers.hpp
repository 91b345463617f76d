#pragma once

#include <vector>

#include "app/runtime/sync_runner.hpp"
#include "app/state/app.hpp"
#include "app/update/update.hpp"

namespace varnolith::test {

// Applies a message and every message its tasks produce, with the given clock.
struct Driver {
    App app;
    ManualWallClock clock{Timestamp{1'700'000'000, 0}};
    runtime::SyncRunner<Message> runner;

    void run(Message m) {
        runner.run_until_idle(app, std::move(m), [this](App& a, Message next) {
            return app_update(a, std::move(next), clock);
        });
    }
    // Runs a task as the runtime would and applies every message that comes back.
    void run_task(Task task) {
        for (Message& m : runner.run(std::move(task))) run(std::move(m));
    }
    void at(std::int64_t seconds, std::uint32_t nanos = 0) { clock.set(Timestamp{seconds, nanos}); }
};

}  // namespace varnolith::test
