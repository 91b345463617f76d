// A terminal through a real X server: a click on "Agents" shows the Terminals view, a click on
// "+ New Terminal" opens the form, the typed name and Enter start a shell, and a command typed
// into the terminal with xdotool shows its output in the tree the application shows. Closing the
// window ends the application and everything its terminals ran.

#include <signal.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "app_under_x.hpp"
#include "close_request.hpp"
#include "file_helpers.hpp"

namespace varnolith {
namespace {

using test::xdotool;

// Any part of the printed tree, not only a text of its own.
bool shows(const std::string& tree, const std::string& text) {
    return tree.find(text) != std::string::npos;
}

class TerminalUnderX : public test::AppUnderX {
protected:
    // Starts the application with `env` and a terminal named "Shell" in it.
    void open_terminal(const QProcessEnvironment& env) {
        ASSERT_TRUE(start_shown(env)) << shown;
        ASSERT_NO_FATAL_FAILURE(AppUnderX::open_terminal());
    }
    bool click_terminal() { return click_element(test::of_kind("terminal")); }
};

// Whether the process has ended: gone, or a zombie no one has reaped yet.
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto close = line.rfind(')');
    return close == std::string::npos || line.compare(close + 2, 1, "Z") == 0;
}

// The pid in `file` once a whole line is written.
std::optional<pid_t> written_pid(const std::filesystem::path& file) {
    std::optional<pid_t> pid;
    ui::qt::test::process_until([&] {
        const std::string text = test::file_text(file);
        if (text.empty() || text.back() != '\n') return false;
        pid = static_cast<pid_t>(std::stoi(text));
        return true;
    });
    return pid;
}

TEST_F(TerminalUnderX, ATerminalOpenedByClicksRunsWhatIsTypedIntoIt) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SHELL", "/bin/sh");
    open_terminal(env);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, " screen=\"#"); })) << shown;

    ASSERT_TRUE(click_terminal()) << shown;
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "echo vn-$((6*7))"}));
    ASSERT_TRUE(xdotool({"key", "--delay", "20", "Return"}));
    EXPECT_TRUE(dump_until([](const std::string& t) { return shows(t, "\\nvn-42\\n"); })) << shown;
}

// The first terminal of a run: its shell starts at the grid the terminal is shown at, so what it
// draws first fits, and it sees no resize before its prompt. The shell is a script that prints
// the grid it started at and any SIGWINCH before it hands over to sh.
TEST_F(TerminalUnderX, ANewTerminalsShellStartsAtTheGridShown) {
    const std::filesystem::path shell = dir / "sized-sh";
    std::ofstream(shell) << "#!/bin/sh\n"
                            "trap 'echo early-winch' WINCH\n"
                            "echo \"first-$(stty size)\"\n"
                            "exec /bin/sh\n";
    std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SHELL", QString::fromStdString(shell.string()));
    open_terminal(env);
    if (HasFatalFailure()) return;

    static const std::regex first_grid("first-([0-9]+ [0-9]+)");
    std::smatch found;
    ASSERT_TRUE(dump_until([&](const std::string& t) { return shows(t, " screen=\"first-"); }))
        << shown;
    ASSERT_TRUE(std::regex_search(shown, found, first_grid)) << shown;
    const std::string started_at = found[1];
    // The grid shown now, as the shell reads it at its prompt.
    ASSERT_TRUE(click_terminal()) << shown;
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "stty size; echo sized"}));
    ASSERT_TRUE(xdotool({"key", "--delay", "20", "Return"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "\\nsized\\n"); })) << shown;
    EXPECT_TRUE(shows(shown, "\\n" + started_at + "\\nsized")) << started_at << "\n" << shown;
    EXPECT_FALSE(shows(shown, "early-winch")) << shown;
}

// A shell that ignores the hang-up, with a second process in its group that does too: closing
// the window ends the application at once, and neither outlives it.
TEST_F(TerminalUnderX, ClosingTheWindowEndsWhatATerminalRunsEvenIfItIgnoresTheHangUp) {
    const std::filesystem::path shell = dir / "stubborn-shell", child = dir / "child.pid",
                                member = dir / "member.pid";
    {
        std::ofstream script(shell);
        script << "#!/bin/sh\ntrap '' HUP\nsleep 600 &\necho $! > '" << member.string()
               << "'\necho $$ > '" << child.string() << "'\nexec sleep 600\n";
    }
    std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SHELL", QString::fromStdString(shell.string()));
    open_terminal(env);
    if (HasFatalFailure()) return;
    const auto member_pid = written_pid(member), child_pid = written_pid(child);
    ASSERT_TRUE(member_pid && child_pid);

    ASSERT_TRUE(test::request_close(window.toULong()));
    const bool finished = app.waitForFinished(test::wait_ms);
    EXPECT_TRUE(finished);
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    for (const pid_t pid : {*child_pid, *member_pid}) {
        const bool gone = ui::qt::test::process_until([&] { return ended(pid); });
        if (!gone) ::kill(pid, SIGKILL);  // leave nothing running behind a failure
        EXPECT_TRUE(gone) << "process " << pid << " outlived the application";
    }
}

}  // namespace
}  // namespace varnolith
