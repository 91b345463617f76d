#pragma once

// The events of a terminal: what its process side reports (output, the end of the process) and
// what the user does on its widget.

#include <string>
#include <variant>

#include "ui/terminal.hpp"

namespace varnolith {

// Bytes the program wrote, not yet given to the screen.
struct TerminalOutput {
    std::string bytes;
    friend bool operator==(const TerminalOutput&, const TerminalOutput&) = default;
};
// The program side closed: the shell and everything it started have let go of the terminal.
struct TerminalExited {
    friend bool operator==(const TerminalExited&, const TerminalExited&) = default;
};

using TerminalEvent = std::variant<TerminalOutput, TerminalExited, ui::TerminalInput>;

// What handling an event means for the application.
struct TerminalOutcome {
    enum class Kind { Nothing, ShellEnded, TitleChanged };
    Kind kind = Kind::Nothing;
    std::string title;  // TitleChanged: as the program set it
    friend bool operator==(const TerminalOutcome&, const TerminalOutcome&) = default;
};

}  // namespace varnolith
