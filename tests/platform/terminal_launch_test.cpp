/*
 * Checks how a terminal is started: which shell is chosen for the user, and which program,
 * arguments and folder are then launched. The executable check is passed in as a function, so the
 * shells named here need not be installed. Without a command the shell itself is the program; with
 * one, a fixed script runs first and receives the shell's path as its last argument.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/terminal/terminal_launch.hpp"

namespace varnolith {
namespace {

TEST(TerminalLaunch, TheUserShellIsAnAbsoluteExecutableOrSh) {
    // The candidates are tried in order: the variable, the passwd entry, then /bin/sh. Since
    // /bin/sh is not in this set, the last case shows that the fallback does not depend on the
    // check.
    const std::set<std::string> executables = {"/bin/bash", "/usr/bin/zsh"};
    const struct {
        const char* name;
        std::optional<std::string> variable, passwd;
        std::string expected;
    } cases[] = {
        {"variable", "/bin/bash", "/usr/bin/zsh", "/bin/bash"},
        {"relative_variable", "bash", "/usr/bin/zsh", "/usr/bin/zsh"},
        {"missing_program", "/opt/none/fish", "/usr/bin/zsh", "/usr/bin/zsh"},
        {"unset", std::nullopt, "/usr/bin/zsh", "/usr/bin/zsh"},
        {"nothing_usable", "", "/usr/sbin/nologin", "/bin/sh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            choose_user_shell(
                {.shell_variable = c.variable,
                 .passwd_shell = c.passwd,
                 .is_executable = [&](const std::string& p) { return executables.contains(p); }}),
            c.expected);
    }
}

TEST(TerminalLaunch, WithoutCommandTheShellStartsAsALoginShell) {
    const TerminalLaunch l = terminal_launch("/usr/bin/zsh", "/p", std::nullopt, "/home/u");
    EXPECT_EQ(l.program, "/usr/bin/zsh");
    // A leading dash in argv[0] is the Unix sign for a login shell, so it differs from the program
    // path.
    EXPECT_EQ(l.argv, (std::vector<std::string>{"-zsh"}));
    EXPECT_EQ(l.folder, "/p");
    EXPECT_FALSE(l.fallback_folder);
}

// The command and the paths travel as arguments: the script text is the same for every one.
TEST(TerminalLaunch, ACommandIsAnArgumentOfAFixedScript) {
    const std::string command = "claude; echo \"$(rm -rf x)\" 'it''s'";
    const struct {
        const char* name;
        std::string shell, runner, rc;
    } cases[] = {
        {"bash", "/bin/bash", "/bin/bash", "/home/u/.bashrc"},
        {"zsh", "/usr/bin/zsh", "/usr/bin/zsh", "/home/u/.zshrc"},
        {"other", "/usr/bin/fish", "/bin/sh", ""},
    };
    std::set<std::string> scripts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TerminalLaunch l = terminal_launch(c.shell, "/it's a $dir", command, "/home/u");
        EXPECT_EQ(l.program, c.runner);
        // Stops here on a wrong count, since the lines below index up to argv[7].
        ASSERT_EQ(l.argv.size(), 8u);
        EXPECT_EQ(l.argv[1], "-c");
        EXPECT_EQ(l.argv[4], c.rc);
        EXPECT_EQ(l.argv[5], command);
        // For /usr/bin/fish this is "-fish", although /bin/sh runs the script.
        EXPECT_EQ(l.argv[6], "-" + std::filesystem::path(c.shell).filename().string());
        EXPECT_EQ(l.argv[7], c.shell);
        EXPECT_EQ(l.command_argument, 5u);
        EXPECT_EQ(l.fallback_folder, "/home/u");
        // The command inside the script text would mean it was pasted in, where its quotes and
        // $(...) would be parsed as shell code.
        EXPECT_EQ(l.argv[2].find("claude"), std::string::npos);
        scripts.insert(l.argv[2]);
    }
    EXPECT_EQ(scripts.size(), 2u);  // one for bash and zsh, one for the rest
    EXPECT_EQ(terminal_launch("/bin/bash", "/q", "ls", "/h").argv[2],
              terminal_launch("/bin/bash", "/p", command, "/home/u").argv[2]);
}

}  // namespace
}  // namespace varnolith
