/*
 * Drives real /bin/sh terminals through the component and judges them by the text on their grid
 * and the outcomes their sessions report. A terminal is started, given a grid by a Resize, which
 * launches the shell, and then read through a pump. Input goes straight to the session, while
 * output becomes visible only as a wait passes the pump's events back to it. Checks on the screen
 * therefore follow a wait.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "platform/terminal/pty_terminal.hpp"
#include "temp_dir.hpp"
#include "terminal_pump.hpp"

namespace varnolith {
namespace {

namespace in = ui::terminal_input;

// A terminal running /bin/sh in a temporary home, read and applied on the test's thread.
struct ShTerminal {
    // Declared first because the component's initialiser takes its home from it; being destroyed
    // last, the folder also outlives the session and the component.
    test::TempDir dir;
    PtyTerminalComponent component{"/bin/sh", dir.home()};
    std::shared_ptr<TerminalSession> session;
    std::unique_ptr<test::TerminalPump> pump;
    std::vector<TerminalOutcome> outcomes;

    void start(const std::filesystem::path& folder, std::optional<std::string> command = {}) {
        std::filesystem::create_directories(folder);
        auto started = component.start({.id = 0, .folder = folder, .command = std::move(command)});
        ASSERT_TRUE(started) << started.error();
        session = *started;
        // The grid is wide because rows are compared one at a time: a folder path longer than 200
        // columns would wrap and match no row.
        session->handle(ui::TerminalInput{in::Resize{.cols = 200, .rows = 30}});
        pump = std::make_unique<test::TerminalPump>(session);
    }
    // Waits for the shell's prompt ("$ ", "# " for root), so the line and its output get rows
    // of their own.
    void type(const std::string& line) {
        // The row has to be the bare prompt. Trailing blanks are ignored, so "$ " matches "$",
        // while an earlier "$ echo ..." row does not.
        ASSERT_TRUE(wait_for([&] { return shows_row("$") || shows_row("#"); })) << screen();
        session->handle(ui::TerminalInput{in::Typed{line, {}}});
        session->handle(ui::TerminalInput{in::KeyPress{in::Special::Enter, {}}});
    }
    // True when some row equals `text` once its trailing blanks are dropped: the last non-blank
    // column has to be where `text` ends, and the row has to begin with it. A row that merely
    // contains the text, such as the echoed command line, does not count.
    bool shows_row(const std::string& text) const {
        for (int r = 0; r < session->rows(); ++r)
            if (session->text(r, 0, r, session->cols()).find_last_not_of(' ') + 1 == text.size() &&
                session->text(r, 0, r, session->cols()).starts_with(text))
                return true;
        return false;
    }
    // The bar marks the end of each row, which keeps trailing blanks visible in a failure message.
    std::string screen() const {
        std::string out;
        for (int r = 0; r < session->rows(); ++r)
            out += session->text(r, 0, r, session->cols()) + "|\n";
        return out;
    }
    // Every event goes through the session here, on the test's thread, and its outcome is kept.
    // The list is never cleared, so a condition can look at what earlier waits collected.
    bool wait_for(const std::function<bool()>& done) {
        return pump->until(
            [this](const TerminalEvent& e) { outcomes.push_back(session->handle(e)); }, done);
    }
    bool wait_for_row(const std::string& text) {
        return wait_for([&] { return shows_row(text); });
    }
};

TEST(PtyTerminal, ATypedLineRunsInTheShell) {
    ShTerminal t;
    t.start(t.dir / "project");
    // The typed line holds the expression and not its value, so a row "vn-42" can come only from
    // the shell having evaluated it.
    t.type("echo vn-$((6*7))");
    EXPECT_TRUE(t.wait_for_row("vn-42"));
}

TEST(PtyTerminal, ATitleSetByTheProgramIsReported) {
    ShTerminal t;
    t.start(t.dir / "project");
    // The doubled backslashes leave the octal escapes for the shell's printf to decode.
    // \342\234\223 becomes the bytes E2 9C 93, a check mark in UTF-8, inside the sequence that
    // sets a title and ends with BEL.
    t.type("printf '\\033]0;Build \\342\\234\\223 log\\007'");
    EXPECT_TRUE(t.wait_for([&] {
        return !t.outcomes.empty() && t.outcomes.back().kind == TerminalOutcome::Kind::TitleChanged;
    }));
    EXPECT_EQ(t.outcomes.back().title, "Build \xE2\x9C\x93 log");  // as set: sanitised later
}

TEST(PtyTerminal, TheEndOfTheShellIsReported) {
    ShTerminal t;
    t.start(t.dir / "project");
    t.type("exit 3");
    EXPECT_TRUE(t.wait_for([&] {
        return !t.outcomes.empty() && t.outcomes.back().kind == TerminalOutcome::Kind::ShellEnded;
    }));
    // Once the end has been handled the session takes no more input, and paste says so by
    // returning false.
    EXPECT_FALSE(t.session->paste("late"));
}

// A terminal has no grid and no process until its widget reports the grid it is laid out to:
// the shell then starts at that grid, its first prompt drawn at the size shown and no resize
// before it, and what was typed meanwhile reaches it.
TEST(PtyTerminal, TheShellStartsAtTheFirstGridItIsGiven) {
    test::TempDir dir;
    PtyTerminalComponent component{"/bin/sh", dir.home()};
    std::filesystem::create_directories(dir / "project");
    // A size change after the trap is set would print "early-winch". stty prints rows before
    // columns, so the first round expects "first-24 80".
    const std::string logger = "trap 'echo early-winch' WINCH; echo first-$(stty size)";
    for (const auto& [previous, rows, cols] :
         {std::tuple{false, 24, 80}, std::tuple{true, 31, 97}}) {
        SCOPED_TRACE(previous ? "after a terminal of another size" : "the first one");
        // The second round first opens a 200 by 30 terminal on the same component. A size carried
        // over from it would show as "first-30 200" in place of "first-31 97".
        if (previous) {
            auto other = component.start({.id = 9, .folder = dir / "project", .command = {}});
            ASSERT_TRUE(other) << other.error();
            (*other)->handle(ui::TerminalInput{in::Resize{.cols = 200, .rows = 30}});
        }
        auto started = component.start({.id = 0, .folder = dir / "project", .command = logger});
        ASSERT_TRUE(started) << started.error();
        // Used for its waiting and reading helpers only; the session comes from the component
        // outside the loop.
        ShTerminal t;
        t.session = *started;
        EXPECT_EQ(t.session->rows(), 0);
        EXPECT_EQ(t.session->cols(), 0);
        t.pump = std::make_unique<test::TerminalPump>(t.session);
        // Sent while no shell exists yet, so the session has to hold the input until the Resize
        // below starts one.
        t.session->handle(ui::TerminalInput{in::Typed{"echo typed-early", {}}});
        t.session->handle(ui::TerminalInput{in::KeyPress{in::Special::Enter, {}}});
        t.session->handle(ui::TerminalInput{in::Resize{.cols = cols, .rows = rows}});
        // No event has been pumped since the Resize, so the grid must take its new size within
        // that call.
        EXPECT_EQ(t.session->rows(), rows);
        EXPECT_EQ(t.session->cols(), cols);
        const std::string first = "first-" + std::to_string(rows) + " " + std::to_string(cols);
        EXPECT_TRUE(t.wait_for_row(first)) << t.screen();
        // Its echo and the shell's answer.
        EXPECT_TRUE(t.wait_for([&] {
            const std::string shown = t.screen();
            const auto echo = shown.find("typed-early");
            return echo != std::string::npos &&
                   shown.find("typed-early", echo + 1) != std::string::npos;
        })) << t.screen();
        // Checked last, after the shell has answered, so that a resize signal at startup would
        // have had time to leave its text.
        EXPECT_EQ(t.screen().find("early-winch"), std::string::npos) << t.screen();
    }
}

// The folder and the command reach the child as arguments, whatever they hold.
TEST(PtyTerminal, FolderAndCommandArriveAsTyped) {
    // An empty `rows` stands for the folder's own path, which pwd prints either as the given
    // command or typed at the prompt. In the last case the single quotes keep $HOME literal and
    // the double space survives.
    const struct {
        const char* name;
        const char* folder;
        std::optional<std::string> command;
        std::vector<std::string> rows;
    } cases[] = {
        {"odd_folder_without_command", "it's a $dir", std::nullopt, {}},
        {"odd_folder_with_command", "it's a $dir", "pwd", {}},
        {"command_with_separators_and_quotes",
         "plain",
         "echo one; echo \"two  three\" 'four $HOME'",
         {"one", "two  three four $HOME"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShTerminal t;
        const auto folder = t.dir / c.folder;
        t.start(folder, c.command);
        if (!c.command) t.type("pwd");
        std::vector<std::string> rows = c.rows;
        if (rows.empty()) rows.push_back(folder.string());
        for (const auto& row : rows) EXPECT_TRUE(t.wait_for_row(row)) << row << "\n" << t.screen();
    }
}

TEST(PtyTerminal, AFolderThatCannotBeEnteredEndsAShellWithoutCommand) {
    ShTerminal t;
    auto started = t.component.start({.id = 1, .folder = t.dir / "gone", .command = std::nullopt});
    ASSERT_TRUE(started);
    (*started)->handle(ui::TerminalInput{in::Resize{.cols = 80, .rows = 24}});  // laid out
    test::TerminalPump pump(*started);
    // Set with |= so that an event following the end cannot clear it again.
    bool ended = false;
    EXPECT_TRUE(pump.until(
        [&](const TerminalEvent& e) {
            ended |= (*started)->handle(e).kind == TerminalOutcome::Kind::ShellEnded;
        },
        [&] { return ended; }));
}

TEST(PtyTerminal, AFolderThatCannotBeEnteredSkipsTheCommandAndStartsAtHome) {
    ShTerminal t;
    auto started = t.component.start(
        {.id = 1, .folder = t.dir / "gone", .command = std::string("echo ran-$((1+1))")});
    ASSERT_TRUE(started);
    t.session = *started;
    t.session->handle(ui::TerminalInput{in::Resize{.cols = 200, .rows = 30}});
    t.pump = std::make_unique<test::TerminalPump>(t.session);
    // Typing waits for a prompt, which shows that the shell survived the failed folder change. The
    // skipped command would have run before that prompt, so the absence of "ran-2" is meaningful
    // by the time it is checked.
    t.type("echo at-$PWD");
    EXPECT_TRUE(t.wait_for_row("at-" + t.dir.home().string())) << t.screen();
    EXPECT_FALSE(t.shows_row("ran-2"));
}

}  // namespace
}  // namespace varnolith
