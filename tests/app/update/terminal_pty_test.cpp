// The terminal arms with real shells: /bin/sh in a temporary home and project folder.

#include <gtest/gtest.h>

#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "platform/terminal/pty_terminal.hpp"
#include "storage/layout.hpp"
#include "storage/terminals_store.hpp"
#include "temp_dir.hpp"
#include "terminal_pump.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

namespace in = ui::terminal_input;

// Sets up one project folder under a temporary directory and drives the app against real shell
// processes. The pump is tied to the session made by the latest `start`, so `wait` follows only
// that one. Members are destroyed in reverse order: the pump goes first, and the folder goes last,
// after the app that works in it.
struct ShellProject {
    TempDir dir;
    std::filesystem::path folder = dir / "shop";
    Driver d;
    std::unique_ptr<TerminalPump> pump;

    ShellProject() {
        std::filesystem::create_directories(data_folder(folder));
        d.app.project_path = folder;
        d.app.terminal_component = std::make_shared<PtyTerminalComponent>("/bin/sh", dir.home());
    }
    TerminalKey start(std::string command = {}) {
        // The counter is read before creating because the new terminal takes its current value as
        // id and then raises it. On a first start `[]` makes the entry, the counter is 0 and the
        // key is {folder, 0}.
        const std::uint64_t id = d.app.project_terminals[folder].id_counter;
        d.run(msg::NewTerminalNameChanged{"Agent"});
        d.run(msg::NewTerminalCommandChanged{std::move(command)});
        d.run(msg::CreateTerminal{});
        const TerminalKey key{folder, id};
        pump = std::make_unique<TerminalPump>(d.app.terminal_sessions.at(key));
        // `rows_holding` searches one row at a time, so text wrapped over two rows would never be
        // found. 160 columns keep the longest line used here in one row.
        input(key, in::Resize{.cols = 160, .rows = 24});
        return key;
    }
    void input(const TerminalKey& key, ui::TerminalInput i) {
        d.run(msg::TerminalEvent{key, std::move(i)});
    }
    int rows_holding(const TerminalKey& key, const std::string& text) const {
        const auto& session = *d.app.terminal_sessions.at(key);
        int n = 0;
        // Counts rows that hold the text, not occurrences: two copies in the same row count once.
        for (int r = 0; r < session.rows(); ++r)
            n += session.text(r, 0, r, session.cols()).find(text) != std::string::npos;
        return n;
    }
    bool wait(const TerminalKey& key, const std::function<bool()>& done) {
        return pump->until(
            [&](const TerminalEvent& e) {
                d.run(msg::TerminalEvent{key, e});
            },
            done);
    }
};

TEST(TerminalWithShell, ExitEndsTheTerminalAndSavesTheList) {
    ShellProject p;
    const TerminalKey key = p.start();
    ASSERT_EQ(load_project_terminals(data_folder(p.folder))->terminals.size(), 1u);
    p.input(key, in::Typed{"exit 3", {}});
    p.input(key, in::KeyPress{in::Special::Enter, {}});
    // The exit event passes through `wait` into the update, which drops the session. An empty map
    // therefore shows that the shell really ended.
    EXPECT_TRUE(p.wait(key, [&] { return p.d.app.terminal_sessions.empty(); }));
    EXPECT_TRUE(p.d.app.project_terminals.at(p.folder).terminals.empty());
    EXPECT_TRUE(load_project_terminals(data_folder(p.folder))->terminals.empty());
}

// `cat` echoes what it reads only after a line ends: one copy on screen means the line waits.
TEST(TerminalWithShell, SendToAgentTypesTheLineWithoutRunningIt) {
    ShellProject p;
    Issue issue;
    issue.id = "PQ-12";
    p.d.app.issues = {issue};
    const TerminalKey key = p.start("cat");
    p.d.run(msg::SendToAgentRequested{"PQ-12"});
    p.d.run(msg::SelectSendTarget{key.id});
    p.d.run(msg::ConfirmSendToAgent{});
    const std::string line = "review and implement task PQ-12";
    EXPECT_TRUE(p.wait(key, [&] { return p.rows_holding(key, line) == 1; }));
    p.input(key, in::KeyPress{in::Special::Enter, {}});  // now it runs: cat answers
    EXPECT_TRUE(p.wait(key, [&] { return p.rows_holding(key, line) == 2; }));
}

TEST(TerminalWithShell, ControlCharactersNeverReachTheProgram) {
    ShellProject p;
    const TerminalKey key = p.start("cat");
    // Only the trailing line feed acts as Enter. ESC, tab, 0x03, U+0085 and the inner line feed
    // vanish, which leaves "a[31mbcderest". The literal is split because a hex escape would
    // swallow a following `d` or `e`.
    p.d.run(
        msg::TypeCommandIntoTerminal{"a\x1b[31mb\tc\x03"
                                     "d\xC2\x85"
                                     "e\nrest\n",
                                     key.id});
    // The terminal echoes a control character as ^X and cat prints the line it read.
    EXPECT_TRUE(p.wait(key, [&] { return p.rows_holding(key, "a[31mbcderest") == 2; }));
    EXPECT_EQ(p.rows_holding(key, "^"), 0);
}

}  // namespace
}  // namespace varnolith::test
