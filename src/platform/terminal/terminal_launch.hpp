#pragma once

// How a terminal's child is started: the user's shell as a login shell, entered in the project's
// folder; with a command, a fixed script runs it first. Paths and the command are arguments of
// the script, never part of its text.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varnolith {

struct ShellSources {
    std::optional<std::string> shell_variable;  // $SHELL
    std::optional<std::string> passwd_shell;    // the user database's entry
    std::function<bool(const std::string&)> is_executable;
};

// $SHELL when an absolute path to an executable, else the user database's shell on the same
// terms, else /bin/sh.
std::string choose_user_shell(const ShellSources& sources);

struct TerminalLaunch {
    std::string program;            // executed as is
    std::vector<std::string> argv;  // argv[0] included
    std::filesystem::path folder;   // entered before the program runs
    // With a command: where the child goes when `folder` cannot be entered, and the argument
    // that holds the command, emptied then so that nothing runs. Without one, a folder that
    // cannot be entered ends the child.
    std::optional<std::filesystem::path> fallback_folder;
    std::optional<std::size_t> command_argument;
};

TerminalLaunch terminal_launch(const std::string& shell, const std::filesystem::path& folder,
                               const std::optional<std::string>& command,
                               const std::filesystem::path& home);

}  // namespace varnolith
