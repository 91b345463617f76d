/*
 * Turns a shell path, a folder and an optional command into the program, arguments and folders a
 * child is started with. choose_user_shell picks a shell path; terminal_launch takes the path it
 * is given without checking it again. Without a command the shell is the program itself; with one,
 * a fixed script evaluates the command and then replaces itself with the shell.
 */
#include "platform/terminal/terminal_launch.hpp"

#include <utility>

namespace varnolith {
namespace {

// $1 the start-up file, $2 the command, $3 the login shell's argument zero, $4 the shell.
constexpr const char* script_with_rc =
    "[ -r \"$1\" ] && . \"$1\" 2>/dev/null; [ -n \"$2\" ] && eval \"$2\"; exec -a \"$3\" \"$4\"";
// Run by /bin/sh, which cannot set argument zero: the shell is asked to be a login shell.
constexpr const char* script_plain = "[ -n \"$2\" ] && eval \"$2\"; exec \"$4\" -l";

std::string shell_name(const std::string& shell) {
    const std::size_t slash = shell.rfind('/');
    return slash == std::string::npos ? shell : shell.substr(slash + 1);
}

// The empty check has to precede front(), and an unset is_executable makes a candidate unusable.
bool usable(const std::optional<std::string>& shell, const ShellSources& sources) {
    return shell && !shell->empty() && shell->front() == '/' && sources.is_executable &&
           sources.is_executable(*shell);
}

}  // namespace

std::string choose_user_shell(const ShellSources& sources) {
    if (usable(sources.shell_variable, sources)) return *sources.shell_variable;
    if (usable(sources.passwd_shell, sources)) return *sources.passwd_shell;
    return "/bin/sh";
}

TerminalLaunch terminal_launch(const std::string& shell, const std::filesystem::path& folder,
                               const std::optional<std::string>& command,
                               const std::filesystem::path& home) {
    const std::string name = shell_name(shell);
    // A leading dash in argument zero tells a shell that it is a login shell: /bin/zsh is started
    // as -zsh.
    const std::string login_name = "-" + name;
    if (!command)
        return TerminalLaunch{.program = shell,
                              .argv = {login_name},
                              .folder = folder,
                              .fallback_folder = std::nullopt,
                              .command_argument = std::nullopt};
    const bool bash = name == "bash";
    const bool with_rc = bash || name == "zsh";
    const std::string rc = with_rc ? (home / (bash ? ".bashrc" : ".zshrc")).string() : "";
    const std::string runner = with_rc ? shell : "/bin/sh";
    // The argument after the script becomes $0, so rc is $1, the command $2, login_name $3 and
    // shell $4. Counted in argv the command has index 5, which command_argument must follow if the
    // list changes.
    return TerminalLaunch{
        .program = runner,
        .argv = {runner, "-c", with_rc ? script_with_rc : script_plain, "varnolith", rc, *command,
                 login_name, shell},
        .folder = folder,
        .fallback_folder = home,
        .command_argument = 5,
    };
}

}  // namespace varnolith
