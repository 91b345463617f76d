// Closing a terminal ends what runs in it: the hang-up first, then, for whatever of the child's
// process group ignores it, a kill once the grace has passed.

#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "file_helpers.hpp"
#include "platform/terminal/pty_process.hpp"
#include "temp_dir.hpp"

namespace varnolith {
namespace {

using namespace std::chrono_literals;

// Checks `done` until it holds or `limit` has passed.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Whether the process has ended: gone, or a zombie no one has reaped yet.
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto close = line.rfind(')');
    return close == std::string::npos || line.compare(close + 2, 1, "Z") == 0;
}

// Both write their pid once the hang-up is ignored, so it cannot arrive before.
const struct {
    const char* name;
    const char* script;
    bool own_child;  // the pid is the terminal's child itself, reaped by its reaper
} ignoring_children[] = {
    {"the_child", "trap '' HUP; echo $$ > \"$0\"; exec sleep 600", true},
    {"one_of_its_group", "trap '' HUP; sleep 600 & echo $! > \"$0\"; wait", false},
};

TEST(PtyProcess, WhatIgnoresTheHangUpIsKilledAfterTheGrace) {
    for (const auto& c : ignoring_children) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::filesystem::path pid_file = dir / "pid";
        const TerminalLaunch launch{.program = "/bin/sh",
                                    .argv = {"sh", "-c", c.script, pid_file.string()},
                                    .folder = dir.path(),
                                    .fallback_folder = std::nullopt,
                                    .command_argument = std::nullopt};
        auto pty = PtyProcess::spawn(launch, 24, 80, 50ms);
        ASSERT_TRUE(pty) << pty.error();
        pid_t pid = 0;
        ASSERT_TRUE(wait_until([&] {
            const std::string text = test::file_text(pid_file);
            if (text.empty() || text.back() != '\n') return false;
            pid = static_cast<pid_t>(std::stoi(text));
            return true;
        }));
        pty->reset();  // the last owner goes, as when the terminal is closed

        const bool done = wait_until([&] {
            return c.own_child ? ::kill(pid, 0) != 0 && errno == ESRCH : ended(pid);
        });
        if (!done) ::kill(pid, SIGKILL);  // leave nothing running behind a failure
        EXPECT_TRUE(done) << "process " << pid << " outlived its terminal";
    }
}

}  // namespace
}  // namespace varnolith
