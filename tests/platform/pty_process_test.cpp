// Closing a terminal ends what runs in it: the hang-up first, then, for whatever of the child's
// process group ignores it, a kill once the grace has passed. The terminals' end, with the
// application's, leaves nothing running and no thread behind, after one grace for all.

#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "file_helpers.hpp"
#include "platform/terminal/pty_process.hpp"
#include "platform/terminal/pty_terminal.hpp"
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
        auto pty = PtyProcess::spawn(launch, 24, 80, std::make_shared<ChildReaper>(50ms));
        ASSERT_TRUE(pty) << pty.error();
        pid_t pid = 0;
        ASSERT_TRUE(wait_until([&] {
            const std::string text = test::file_text(pid_file);
            if (text.empty() || text.back() != '\n') return false;
            pid = static_cast<pid_t>(std::stoi(text));
            return true;
        }));
        pty->reset();  // the last owner goes, as when the terminal is closed

        const bool done = wait_until(
            [&] { return c.own_child ? ::kill(pid, 0) != 0 && errno == ESRCH : ended(pid); });
        if (!done) ::kill(pid, SIGKILL);  // leave nothing running behind a failure
        EXPECT_TRUE(done) << "process " << pid << " outlived its terminal";
    }
}

// The pid a started command wrote into `file`, once it is written.
std::optional<pid_t> written_pid(const std::filesystem::path& file) {
    pid_t pid = 0;
    const bool written = wait_until([&] {
        const std::string text = test::file_text(file);
        if (text.empty() || text.back() != '\n') return false;
        pid = static_cast<pid_t>(std::stoi(text));
        return true;
    });
    if (!written) return std::nullopt;
    return pid;
}

std::size_t thread_count() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

struct Started {
    pid_t pid;
    bool own_child;
};

// Terminals of a component with the given grace, each running one of `scripts` in turn (`$0`
// replaced by the pid file), until their pids are written.
// A session's shell starts once its widget is laid out and reports a grid.
void start_laid_out(TerminalSession& session) {
    session.handle(ui::TerminalInput{ui::terminal_input::Resize{.cols = 80, .rows = 24}});
}

std::vector<Started> start_terminals(PtyTerminalComponent& component, const test::TempDir& dir,
                                     std::vector<std::shared_ptr<TerminalSession>>& sessions,
                                     int count) {
    std::vector<Started> started;
    for (int i = 0; i < count; ++i) {
        const auto& c =
            ignoring_children[static_cast<std::size_t>(i) % std::size(ignoring_children)];
        const std::filesystem::path pid_file = dir / ("pid" + std::to_string(i));
        std::string command = c.script;
        command.replace(command.find("\"$0\""), 4, "'" + pid_file.string() + "'");
        auto session = component.start(TerminalStart{
            .id = static_cast<std::uint64_t>(i), .folder = dir.path(), .command = command});
        if (!session) {
            ADD_FAILURE() << session.error();
            return started;
        }
        start_laid_out(**session);
        sessions.push_back(std::move(*session));
        const auto pid = written_pid(pid_file);
        if (!pid) {
            ADD_FAILURE() << "terminal " << i << " wrote no pid";
            return started;
        }
        started.push_back({*pid, c.own_child});
    }
    return started;
}

// When the application ends with terminals open, the component goes after their sessions.
TEST(PtyTerminalComponent, ItsEndKillsWhatIgnoresTheHangUpAfterOneGraceForAll) {
    test::TempDir dir;
    constexpr auto grace = 500ms;
    constexpr int terminals = 4;  // one grace each would take twice the bound below
    const std::size_t threads_before = thread_count();
    auto component = std::make_unique<PtyTerminalComponent>("/bin/sh", dir.path(), grace);
    std::vector<std::shared_ptr<TerminalSession>> sessions;
    const std::vector<Started> started = start_terminals(*component, dir, sessions, terminals);
    ASSERT_EQ(started.size(), std::size_t{terminals});

    const auto begin = std::chrono::steady_clock::now();
    sessions.clear();
    component.reset();
    const auto took = std::chrono::steady_clock::now() - begin;

    EXPECT_LT(took, 2 * grace);
    EXPECT_EQ(thread_count(), threads_before) << "a thread outlived the terminals";
    for (const Started& s : started) {
        // The reaper has reaped its own children; what else was in a group was killed.
        const bool gone = s.own_child ? ::kill(s.pid, 0) != 0 && errno == ESRCH
                                      : wait_until([&] { return ended(s.pid); }, 1s);
        if (!gone) ::kill(s.pid, SIGKILL);
        EXPECT_TRUE(gone) << "process " << s.pid << " outlived the terminals";
    }
}

// Children that end on the hang-up do not hold the end for the grace.
TEST(PtyTerminalComponent, ItsEndWaitsOnlyUntilTheHungUpChildrenHaveGone) {
    test::TempDir dir;
    constexpr auto grace = 20s;
    auto component = std::make_unique<PtyTerminalComponent>("/bin/sh", dir.path(), grace);
    std::vector<std::shared_ptr<TerminalSession>> sessions;
    std::vector<pid_t> pids;
    for (int i = 0; i < 3; ++i) {
        const std::filesystem::path pid_file = dir / ("pid" + std::to_string(i));
        auto session = component->start(
            TerminalStart{.id = static_cast<std::uint64_t>(i),
                          .folder = dir.path(),
                          .command = "echo $$ > '" + pid_file.string() + "'; exec sleep 600"});
        ASSERT_TRUE(session) << session.error();
        start_laid_out(**session);
        sessions.push_back(std::move(*session));
        const auto pid = written_pid(pid_file);
        ASSERT_TRUE(pid);
        pids.push_back(*pid);
    }

    const auto begin = std::chrono::steady_clock::now();
    sessions.clear();
    component.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, grace / 4);
    for (const pid_t pid : pids) EXPECT_TRUE(::kill(pid, 0) != 0 && errno == ESRCH) << pid;
}

}  // namespace
}  // namespace varnolith
